/*
 * Keeps the catalogue as shared categories that own their products by value, and searches it in
 * order for each product or category lookup. Lookups returning a product pointer give the
 * catalogue's own entry, good only until that category's list changes; those returning a vector by
 * value hand out copies whose changes never reach the catalogue. Handlers sit apart in two maps,
 * currency type to handler id and handler id to handler, so emptying the categories leaves them
 * registered.
 */
#include "economy/shop/ShopController.h"

#include "economy/shop/ShopExceptions.h"
#include "platform/Debug.h"

#include <algorithm>
#include <stdexcept>

namespace Shop {
namespace {

// A product without metadata counts as having an empty sub-type, so the sub-type lookups below
// still list and find it.
std::string subTypeOf(const Product& product) { return product.metaData ? product.metaData->SubType : std::string(); }

}  // namespace

// Products are checked first, so when both are lacking the caller learns of the products only. A
// StorePurchaser is not required here.
void ShopController::Validate() const {
    if (!HasProducts())
        throw Exceptions::MissingProductsException(
            "Products are missing. You can load products in by creating a Category and adding Products. Then add to "
            "the Shop by calling ShopLoader.AddCategory().");
    if (!HasProductHandler(ProductHandler::Purchaser))
        throw Exceptions::MissingHanderException(
            "'Purchaser' handler missing. You can register a handler by calling "
            "'RegisterProductHandler(ProductHandler.Purchaser, <IProductHandler>);'.");
}

bool ShopController::HasProducts() const {
    return std::any_of(categories_.begin(), categories_.end(), [](const auto& c) { return !c->Products.empty(); });
}

Product* ShopController::GetProductByID(std::int32_t id) {
    for (auto& category : categories_)
        for (auto& product : category->Products)
            if (product.ID == id) return &product;
    return nullptr;
}

Product* ShopController::GetProduct(const Product& wanted) {
    for (auto& category : categories_) {
        // Only the first category with the wanted ID is searched; the same product ID in another
        // category is not taken for a match.
        if (category->ID != wanted.CategoryID) continue;
        for (auto& product : category->Products)
            if (product.ID == wanted.ID) return &product;
        return nullptr;
    }
    return nullptr;
}

Product* ShopController::GetProductByName(const std::string& name) {
    for (auto& category : categories_)
        for (auto& product : category->Products)
            if (product.Name == name) return &product;
    return nullptr;
}

Product* ShopController::GetProductByExternalID(const std::string& externalID) {
    for (auto& category : categories_)
        for (auto& product : category->Products)
            if (product.ExternalIdentifier == externalID) return &product;
    return nullptr;
}

Category& ShopController::GetCategoryOrCreate(std::int32_t id, const std::string& name, bool clearProducts) {
    if (auto* found = GetCategoryByName(name)) {
        if (clearProducts) found->ClearProducts();
        return *found;
    }
    categories_.push_back(std::make_shared<Category>(id, name));
    // The reference is to the heap object behind the shared pointer, so it survives later growth
    // of the vector.
    return *categories_.back();
}

void ShopController::AddCategory(std::shared_ptr<Category> category) {
    // Compares pointers, not names: two distinct categories of one name can both be added, and
    // name lookups then see only the first.
    if (std::find(categories_.begin(), categories_.end(), category) == categories_.end())
        categories_.push_back(std::move(category));
}

Category* ShopController::GetCategoryByName(const std::string& name) {
    for (auto& category : categories_)
        if (category->Name == name) return category.get();
    return nullptr;
}

std::vector<Product>& ShopController::GetProductsByCategoryName(const std::string& name) {
    if (auto* category = GetCategoryByName(name)) return category->Products;
    // Callers get a mutable list, so one may have filled the shared fallback; clearing it keeps
    // the next failed lookup empty.
    none_.clear();
    return none_;
}

std::vector<Product> ShopController::GetProductsByCategoryNameAndType(const std::string& name,
                                                                      const std::string& type) const {
    std::vector<Product> found;
    for (const auto& category : categories_) {
        if (category->Name != name) continue;
        for (const auto& product : category->Products)
            if (product.Type == type) found.push_back(product);
        break;
    }
    return found;
}

std::vector<std::string> ShopController::GetProductSubTypes(const std::string& name, const std::string& type) const {
    std::vector<std::string> subTypes;
    // Sub-types keep the order of first appearance: products of A, B, A give A, B.
    for (const auto& product : GetProductsByCategoryNameAndType(name, type))
        if (std::find(subTypes.begin(), subTypes.end(), subTypeOf(product)) == subTypes.end())
            subTypes.push_back(subTypeOf(product));
    return subTypes;
}

std::vector<Product> ShopController::GetProductByCategoryTypeAndSubType(const std::string& name, const std::string& type,
                                                                        const std::string& subType) const {
    std::vector<Product> found;
    for (const auto& product : GetProductsByCategoryNameAndType(name, type))
        if (subTypeOf(product) == subType) found.push_back(product);
    return found;
}

std::vector<Product> ShopController::GetProductsByPriceID(std::int32_t priceID) const {
    std::vector<Product> found;
    for (const auto& category : categories_)
        for (const auto& product : category->Products)
            if (product.GetPriceByType(priceID)) found.push_back(product);
    return found;
}

std::vector<Product> ShopController::GetAllProducts() const {
    std::vector<Product> all;
    for (const auto& category : categories_) all.insert(all.end(), category->Products.begin(), category->Products.end());
    return all;
}

void ShopController::ProductPurchased(std::int32_t id) {
    if (auto* product = GetProductByID(id)) product->SetPurchased(true);
    else Debug::LogError("Product with ID " + std::to_string(id) + " null on purchase");
}

// The caller's product may be a copy, so it serves only as a key: the flag is set on the catalogue
// entry with the same category ID and product ID.
void ShopController::ProductPurchased(const Product* product) {
    if (auto* found = product ? GetProduct(*product) : nullptr) {
        found->SetPurchased(true);
        return;
    }
    Debug::LogError("Product " + (product ? "with id " + std::to_string(product->ID) : std::string(" ")) +
                    " null on purchase");
}

// emplace refuses a currency type that is mapped already, even to the same handler id. Registering
// Purchaser for {1, 0} a second time therefore throws unless RemoveProductHandler ran in between.
void ShopController::RegisterProductHandler(ProductHandler handlerType, std::shared_ptr<IProductHandler> handler,
                                            const std::vector<std::int32_t>& supportedCurrencyTypes) {
    handlers_[handlerType] = std::move(handler);
    for (const auto currency : supportedCurrencyTypes)
        if (!currencyTypeHandler_.emplace(currency, handlerType).second)
            throw std::invalid_argument("currency type " + std::to_string(currency) + " has a handler already");
}

IProductHandler* ShopController::GetProductHandler(ProductHandler handlerType) const {
    const auto found = handlers_.find(handlerType);
    return found == handlers_.end() ? nullptr : found->second.get();
}

IProductHandler* ShopController::GetProductHandlerByCurrencyType(std::int32_t currencyType) const {
    const auto mapped = currencyTypeHandler_.find(currencyType);
    // Resolving through the id means a handler replaced under that id serves its currency types at
    // once, with no remapping.
    return mapped == currencyTypeHandler_.end() ? nullptr : GetProductHandler(mapped->second);
}

void ShopController::RemoveProductHandler(ProductHandler handlerType) {
    handlers_.erase(handlerType);
    // Frees the handler's currency types too; entries left behind would make a later registration
    // for them throw.
    std::erase_if(currencyTypeHandler_, [&](const auto& entry) { return entry.second == handlerType; });
}

}  // namespace Shop
