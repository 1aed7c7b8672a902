#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// How the desktop sandbox store behaves, from desktop_store.json in the data folder
// (written with the defaults on the first start):
//
//   {"currency": "USD", "prices": {"product.id": 0.99, ...},
//    "result": "approve" | "fail" | "pending", "unavailable": false}
//
// "fail" declines every confirmed payment; "pending" takes the payment but delivers
// the purchase only at the next start. A product without a price is not for sale.
struct DesktopStoreSettings {
    enum class Result { Approve, Fail, Pending };

    static constexpr const char* kFileName = "desktop_store.json";

    std::string currency = "USD";
    std::map<std::string, double> prices;
    Result result = Result::Approve;
    // The store cannot be reached: registration fails.
    bool unavailable = false;

    // Reads the file in the folder. When there is none, the defaults, with a price for
    // each product of the catalogue, are written there (whole, never half a file); an
    // empty folder writes nothing. A file that is not a JSON object is moved aside
    // (desktop_store.json.corrupt-STAMP) and the defaults, prices included, are used and
    // written anew; a malformed field is logged and the default stays for what it spoils.
    static DesktopStoreSettings load(const std::filesystem::path& folder,
                                     const std::vector<std::string>& catalogue);
    // The defaults, with the default price of every product of the catalogue.
    static DesktopStoreSettings withDefaultPrices(const std::vector<std::string>& catalogue);
    // The default price of the product at this position of the catalogue.
    static double defaultPrice(size_t position);

    void apply(const nlohmann::json& object, const std::string& where);
    static void writeDefaults(const std::filesystem::path& file,
                              const DesktopStoreSettings& settings);
    nlohmann::json toJson() const;
    // "$4.99", "€4.99", "£4.99", "¥500", else "4.99 CODE".
    std::string priceText(double price) const;
};
