#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// Reads the members of one JSON object into a record's fields by name. A member that
// is missing leaves its field as constructed; a member of the wrong type (or out of
// the field's range) is treated as missing and logged with its path, so one damaged
// value never costs the rest of a saved record, and droppedAny() tells the owner to
// keep the original text. A whole number written as a float (5000.0) reads as the
// integer. Unknown members are ignored.
class JsonFields {
  public:
    // source names the text in log lines ("USER_PROFILE"); path is the object's place
    // in it ("UserStatistics.MiniGame777"), empty at the top.
    JsonFields(const nlohmann::json& object, std::string source, std::string path = {});

    void read(std::string_view name, int& field) const;
    void read(std::string_view name, std::int64_t& field) const;
    void read(std::string_view name, float& field) const;
    void read(std::string_view name, bool& field) const;
    void read(std::string_view name, std::string& field) const;
    // A list of texts; entries that are not texts are left out and logged.
    void read(std::string_view name, std::vector<std::string>& field) const;

    // A nested record, always an object; Record has readJson(const JsonFields&).
    template <class Record>
    void readObject(std::string_view name, Record& field) const {
        const nlohmann::json* member = find(name);
        if (!member)
            return;
        if (!member->is_object()) {
            reportWrongType(name, *member);
            return;
        }
        field.readJson(JsonFields(*member, source_, memberPath(name), dropped_));
    }

    // Logs a member whose value the caller could not use.
    void reportWrongType(std::string_view name, const nlohmann::json& value) const;
    // Whether any member of this object or of the objects read through it was dropped.
    bool droppedAny() const { return *dropped_; }

  private:
    JsonFields(const nlohmann::json& object, std::string source, std::string path,
               std::shared_ptr<bool> dropped);
    const nlohmann::json* find(std::string_view name) const;
    std::string memberPath(std::string_view name) const;
    bool readInteger(std::string_view name, std::int64_t min, std::int64_t max,
                     std::int64_t& value) const;

    const nlohmann::json& object_;
    std::string source_;
    std::string path_;
    // Shared with the nested objects' readers.
    std::shared_ptr<bool> dropped_;
};
