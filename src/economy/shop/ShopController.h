#pragma once
// The shop catalogue: categories of products, and the purchase handlers by
// handler id with the currency types each serves. Store-neutral: it knows
// nothing of the game, which fills it from the backend's product load, and
// the purchase pipeline validates it, finds the handler of a currency type
// and marks products purchased. Lookups scan in order and return the first
// match; names compare exactly.
#include "economy/shop/Category.h"

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Shop {

enum class ProductHandler : std::int32_t { Purchaser = 0, StorePurchaser = 1 };

// A purchase handler: ends every purchase it is given with PurchaseComplete
// or PurchaseError on the shop bus. `purchaseData` holds the currency type.
class IProductHandler {
public:
    virtual ~IProductHandler() = default;
    virtual void Run(const Product& product, const std::any& purchaseData, bool onSale) = 0;
};

class ShopController {
public:
    // Throws MissingProductsException without products, MissingHanderException
    // without a Purchaser handler.
    void Validate() const;
    bool HasProducts() const;

    Product* GetProductByID(std::int32_t id);
    Product* GetProduct(const Product& product);
    Product* GetProductByName(const std::string& name);
    Product* GetProductByExternalID(const std::string& externalID);

    // The category of that name (its own ID kept; emptied when asked), or a
    // new one appended.
    Category& GetCategoryOrCreate(std::int32_t id, const std::string& name, bool clearProducts);
    void AddCategory(std::shared_ptr<Category> category);
    Category* GetCategoryByName(const std::string& name);
    // The named category's own list; an empty list when there is none.
    std::vector<Product>& GetProductsByCategoryName(const std::string& name);
    std::vector<Product> GetProductsByCategoryNameAndType(const std::string& name, const std::string& type) const;
    std::vector<std::string> GetProductSubTypes(const std::string& name, const std::string& type) const;
    std::vector<Product> GetProductByCategoryTypeAndSubType(const std::string& name, const std::string& type,
                                                            const std::string& subType) const;
    std::vector<Product> GetProductsByPriceID(std::int32_t priceID) const;
    bool HasProductsWithPriceID(std::int32_t priceID) const { return !GetProductsByPriceID(priceID).empty(); }
    std::vector<Product> GetAllProducts() const;

    // Marks the product purchased; logs an error when it is not in the catalogue.
    void ProductPurchased(std::int32_t id);
    void ProductPurchased(const Product* product);

    // Stores the handler (replacing one of that id) and maps each currency
    // type to it; a currency type mapped already throws std::invalid_argument.
    void RegisterProductHandler(ProductHandler handlerType, std::shared_ptr<IProductHandler> handler,
                                const std::vector<std::int32_t>& supportedCurrencyTypes);
    IProductHandler* GetProductHandler(ProductHandler handlerType) const;
    bool HasProductHandler(ProductHandler handlerType) const { return GetProductHandler(handlerType) != nullptr; }
    IProductHandler* GetProductHandlerByCurrencyType(std::int32_t currencyType) const;
    void RemoveProductHandler(ProductHandler handlerType);

    void Reset() { categories_.clear(); }
    void UpdatePricing(const std::vector<Price>&) {}
    void Destroy() { categories_.clear(); }

    const std::vector<std::shared_ptr<Category>>& Categories() const { return categories_; }

private:
    std::vector<std::shared_ptr<Category>> categories_;
    std::map<ProductHandler, std::shared_ptr<IProductHandler>> handlers_;
    std::map<std::int32_t, ProductHandler> currencyTypeHandler_;
    std::vector<Product> none_;
};

}  // namespace Shop
