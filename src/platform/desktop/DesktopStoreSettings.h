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
    // each product of the catalogue, are written there; an empty folder writes nothing.
    // A malformed file or field is logged and the defaults stay for what it spoils.
    static DesktopStoreSettings load(const std::filesystem::path& folder,
                                     const std::vector<std::string>& catalogue);
    // The default price of the product at this position of the catalogue.
    static double defaultPrice(size_t position);

    void apply(const nlohmann::json& object, const std::string& where);
    nlohmann::json toJson() const;
    // "$4.99", "€4.99", "£4.99", "¥500", else "4.99 CODE".
    std::string priceText(double price) const;
};
