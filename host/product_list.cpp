/*
 * Turns the product list's text into an XML document and a document into plain rows. The two steps
 * are separate, so the parsed document can be kept and read again later.
 */
#include "product_list.h"

namespace host {

std::unique_ptr<pugi::xml_document> parseProductList(const std::string& text, std::string& why) {
    if (text.empty()) {
        why = "empty file";
        return nullptr;
    }
    auto doc = std::make_unique<pugi::xml_document>();
    // encoding_auto reads the byte-order mark.
    pugi::xml_parse_result result =
        doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    // `why` is written on failure alone; on success the caller's text stays.
    if (!result) {
        why = std::string(result.description()) + " at byte " + std::to_string(result.offset);
        return nullptr;
    }
    if (!doc->document_element()) {
        why = "no root element";
        return nullptr;
    }
    return doc;
}

// Rows copy their texts, so they may outlive the document. A document without a root gives an
// empty list.
std::vector<ProductRow> productRows(const pugi::xml_document& doc) {
    std::vector<ProductRow> rows;
    for (pugi::xml_node level : doc.document_element().children("Level"))
        for (pugi::xml_node layer : level.children("Layer"))
            rows.push_back({layer.attribute("Id").value(), layer.attribute("Title").value(),
                            layer.attribute("Thumb").value(), layer.attribute("pathPak").value()});
    return rows;
}

}  // namespace host
