#pragma once

#include <string>
#include <tuple>

// One product of the coin shop, a row of "Configs/Shops/ShopConfigsAndroid".
struct ShopModel {
    // The product id registered with the purchase service.
    std::string id;
    std::string name;
    // Bonus percentage shown on the card.
    float free = 0;
    // The coin amount shown before the bonus.
    float cost = 0;
    // Coins granted on purchase, truncated to whole coins.
    float chip = 0;
    // The table's own note of the price; the store's price is what is shown.
    float money = 0;
    int type = 0;
    // 1 shows the no-ads badge; any non-zero value turns adverts off on purchase.
    int noads = 0;

    static constexpr auto Fields() {
        return std::make_tuple(&ShopModel::id, &ShopModel::name, &ShopModel::free, &ShopModel::cost,
                               &ShopModel::chip, &ShopModel::money, &ShopModel::type,
                               &ShopModel::noads);
    }
};
