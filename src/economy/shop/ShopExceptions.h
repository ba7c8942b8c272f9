/*
 * Lets the shop's checks throw errors whose what() text is a fixed prefix followed by the caller's
 * detail.
 */
#pragma once
// The catalogue's exceptions, each formatting its detail into its own text.
#include <stdexcept>
#include <string>

namespace Shop {

class ShopException : public std::runtime_error {
public:
    ShopException() : ShopException(std::string()) {}
    explicit ShopException(const std::string& detail) : std::runtime_error("Shop Exception: " + detail) {}
};

namespace Exceptions {

// Derives from std::runtime_error directly, as MissingHanderException does, so a catch of
// ShopException takes neither; catching std::runtime_error covers all three.
class MissingProductsException : public std::runtime_error {
public:
    MissingProductsException() : MissingProductsException(std::string()) {}
    explicit MissingProductsException(const std::string& detail)
        : std::runtime_error("Products are missing or invalid: " + detail) {}
};

class MissingHanderException : public std::runtime_error {
public:
    MissingHanderException() : MissingHanderException(std::string()) {}
    explicit MissingHanderException(const std::string& detail)
        : std::runtime_error("Handler is missing or invalid: " + detail) {}
};

}  // namespace Exceptions
}  // namespace Shop
