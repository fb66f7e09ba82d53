#pragma once
// The product list "Product.xml": one `Layer` row per level, under `Level` elements of the root.
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace host {

struct ProductRow {
    std::string Id, Title, Thumb, pathPak;
};

// Parses the list; null (with the reason in `why`) when the text is empty or not XML.
std::unique_ptr<pugi::xml_document> parseProductList(const std::string& text, std::string& why);

// The `Layer` children of every `Level` child of the root, in document order; an absent
// attribute reads as the empty text.
std::vector<ProductRow> productRows(const pugi::xml_document& doc);

}  // namespace host
