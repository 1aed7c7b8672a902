#include "platform/desktop/DesktopStoreSettings.h"

#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/services/AtomicFile.h"
#include "platform/services/FileAside.h"
#include "platform/services/JsonText.h"
#include "platform/services/Log.h"

namespace {

constexpr std::array<double, 7> kPriceLadder = {0.99, 1.99, 4.99, 9.99, 19.99, 49.99, 99.99};

// These names must match the ones apply accepts, since the next start reads back what toJson wrote
// with them.
const char* resultName(DesktopStoreSettings::Result result) {
    switch (result) {
        case DesktopStoreSettings::Result::Fail:
            return "fail";
        case DesktopStoreSettings::Result::Pending:
            return "pending";
        case DesktopStoreSettings::Result::Approve:
            break;
    }
    return "approve";
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Positions past the end of the ladder get its last price: position 0 gives 0.99, 3 gives 9.99,
// and both 7 and 20 give 99.99.
double DesktopStoreSettings::defaultPrice(size_t position) {
    return kPriceLadder[std::min(position, kPriceLadder.size() - 1)];
}

DesktopStoreSettings DesktopStoreSettings::withDefaultPrices(
    const std::vector<std::string>& catalogue) {
    DesktopStoreSettings settings;
    for (size_t i = 0; i < catalogue.size(); ++i)
        settings.prices[catalogue[i]] = defaultPrice(i);
    return settings;
}

DesktopStoreSettings DesktopStoreSettings::load(const std::filesystem::path& folder,
                                                const std::vector<std::string>& catalogue) {
    DesktopStoreSettings settings = withDefaultPrices(catalogue);
    if (folder.empty())
        return settings;
    const std::filesystem::path file = folder / kFileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        writeDefaults(file, settings);
        return settings;
    }
    std::string why;
    std::optional<nlohmann::json> json = JsonText::parse(readFile(file), why);
    if (!json || !json->is_object()) {
        // A file cut short or spoilt by hand: the shop still sells at the default prices,
        // and what was there is kept for a person to look at.
        const std::optional<std::filesystem::path> aside = FileAside::move(file);
        Log::error("{}: not a JSON object ({}); the sandbox store uses its defaults{}",
                   file.string(), json ? "another kind of value" : why,
                   aside ? fmt::format(", the file is kept as {}", aside->string()) : "");
        if (aside)
            writeDefaults(file, settings);
        return settings;
    }
    // Prices come from the file when it lists them: a product it leaves out is not for sale.
    if (auto it = json->find("prices"); it != json->end() && it->is_object())
        settings.prices.clear();
    settings.apply(*json, file.string());
    return settings;
}

void DesktopStoreSettings::writeDefaults(const std::filesystem::path& file,
                                         const DesktopStoreSettings& settings) {
    if (!AtomicFile::write(file, settings.toJson().dump(2) + "\n"))
        Log::error("{}: the sandbox store settings could not be written", file.string());
}

// Fields are checked one by one, so a bad one is logged and keeps its earlier value while the
// others still take effect. An absent field changes nothing and is not an error.
void DesktopStoreSettings::apply(const nlohmann::json& object, const std::string& where) {
    if (!object.is_object()) {
        Log::error("{}: the sandbox store settings are not a JSON object", where);
        return;
    }
    if (auto it = object.find("currency"); it != object.end()) {
        if (it->is_string() && !it->get<std::string>().empty())
            currency = it->get<std::string>();
        else
            Log::error("{}: currency must be a currency code such as \"USD\"", where);
    }
    if (auto it = object.find("prices"); it != object.end()) {
        if (!it->is_object()) {
            Log::error("{}: prices must map product ids to prices", where);
        } else {
            for (const auto& [id, price] : it->items()) {
                // A bad entry is skipped and the rest are still taken: 0 passes, while -1 or a
                // price written as text is logged. Prices already held under other ids stay.
                if (price.is_number() && std::isfinite(price.get<double>()) &&
                    price.get<double>() >= 0)
                    prices[id] = price.get<double>();
                else
                    Log::error("{}: the price of {} must be a number of 0 or more", where, id);
            }
        }
    }
    if (auto it = object.find("result"); it != object.end()) {
        // A value that is not a string matches none of the three names, so it ends in the same
        // error as an unknown word.
        std::string name = it->is_string() ? it->get<std::string>() : std::string();
        if (name == "approve")
            result = Result::Approve;
        else if (name == "fail")
            result = Result::Fail;
        else if (name == "pending")
            result = Result::Pending;
        else
            Log::error("{}: result must be \"approve\", \"fail\" or \"pending\"", where);
    }
    if (auto it = object.find("unavailable"); it != object.end()) {
        if (it->is_boolean())
            unavailable = it->get<bool>();
        else
            Log::error("{}: unavailable must be true or false", where);
    }
}

nlohmann::json DesktopStoreSettings::toJson() const {
    // Starts as an object so that an empty price map is written as {}. A default json value would
    // be written as null, which apply turns down.
    nlohmann::json prices_ = nlohmann::json::object();
    for (const auto& [id, price] : prices)
        prices_[id] = price;
    // Each inner pair begins with a string, which makes the json library build an object from this
    // list and not an array.
    return {{"currency", currency},
            {"prices", prices_},
            {"result", resultName(result)},
            {"unavailable", unavailable}};
}

std::string DesktopStoreSettings::priceText(double price) const {
    if (currency == "USD")
        return fmt::format("${:.2f}", price);
    if (currency == "EUR")
        return fmt::format("€{:.2f}", price);
    if (currency == "GBP")
        return fmt::format("£{:.2f}", price);
    // No decimals are shown for this currency, so the price is rounded: 500 gives ¥500 and 0.99
    // gives ¥1.
    if (currency == "JPY")
        return fmt::format("¥{:.0f}", price);
    return fmt::format("{:.2f} {}", price, currency);
}
