#pragma once
// A category of the shop catalogue (named after the product categories:
// "Credits", "Cash", "Pack", "Cosmetics", ...), holding its products in the
// order they were added.
#include "economy/shop/Product.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Shop {

class Category {
public:
    std::int32_t ID = 0;
    std::string Name;
    std::vector<Product> Products;

    Category(std::int32_t id, std::string name) : ID(id), Name(std::move(name)) {}

    // Sets the product's category to this one and appends it.
    void AddProduct(Product product) {
        product.CategoryID = ID;
        Products.push_back(std::move(product));
    }
    void AddProducts(const std::vector<Product>& products) {
        for (const auto& product : products) AddProduct(product);
    }
    void SetProductsSale(bool onSale) {
        for (auto& product : Products) product.OnSale = onSale;
    }
    void ClearProducts() { Products.clear(); }
};

}  // namespace Shop
