/*
 * Turns a JSON file in the data folder into the sandbox store's settings and back, and formats
 * prices for display. Without a folder, load returns defaults priced from the catalogue; without a
 * file it also writes those defaults through toJson; with a file it hands the parsed JSON to
 * apply. In that last case the catalogue is not consulted, so a product the file gives no price
 * stays without one.
 */
#include "platform/desktop/DesktopStoreSettings.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

DesktopStoreSettings DesktopStoreSettings::load(const std::filesystem::path& folder,
                                                const std::vector<std::string>& catalogue) {
    DesktopStoreSettings settings;
    if (folder.empty()) {
        for (size_t i = 0; i < catalogue.size(); ++i)
            settings.prices[catalogue[i]] = defaultPrice(i);
        return settings;
    }
    std::filesystem::path file = folder / kFileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        for (size_t i = 0; i < catalogue.size(); ++i)
            settings.prices[catalogue[i]] = defaultPrice(i);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << settings.toJson().dump(2) << '\n';
        // A failed open is caught here too, because writing to a stream that did not open leaves
        // it failed. The defaults in memory are returned either way, so the store works without
        // the file.
        if (!out)
            Log::error("{}: the sandbox store settings could not be written", file.string());
        return settings;
    }
    std::string why;
    if (std::optional<nlohmann::json> json = JsonText::parse(readFile(file), why))
        settings.apply(*json, file.string());
    else
        Log::error("{}: not valid JSON ({}); the sandbox store uses its defaults", file.string(),
                   why);
    return settings;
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
