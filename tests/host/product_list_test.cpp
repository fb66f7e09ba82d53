// Reading the product list and the load percentages.
#include <gtest/gtest.h>

#include "host_support.h"
#include "load_percent.h"
#include "product_list.h"

namespace {

// A text that cannot be parsed and a list without rows both come back empty, and the reason is
// dropped. Tests that need to tell them apart call parseProductList themselves.
std::vector<host::ProductRow> read(const std::string& text) {
    std::string why;
    auto doc = host::parseProductList(text, why);
    if (!doc) return {};
    return host::productRows(*doc);
}

TEST(ProductList, ThePublishedListHas32RowsInOrder) {
    const std::string text = host_test::readFile(std::string(TARNWICK_PUBLISH) + "/Product.xml");
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    // The declaration begins behind the 3-byte mark and is 55 characters long, 56 with its line
    // break.
    EXPECT_EQ(text.substr(3, 56), "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\n");
    EXPECT_NE(text.find("\n\t\t<Layer Id=\"1\" Title=\"Level 1\" Thumb=\"Thumb/1.png\" "
                        "pathPak=\"Tarnwick - 01.pak\"/>\n"),
              std::string::npos);
    auto rows = read(text);
    // ASSERT and not EXPECT, because the loop below indexes up to rows[31].
    ASSERT_EQ(rows.size(), 32u);
    for (int n = 1; n <= 32; ++n) {
        const auto& r = rows[n - 1];
        EXPECT_EQ(r.Id, std::to_string(n));
        EXPECT_EQ(r.Title, "Level " + std::to_string(n));
        EXPECT_EQ(r.Thumb, "Thumb/" + std::to_string(n) + ".png");
        // Ties the helper to the published list: if the naming of modules changed in one place
        // only, the other host tests would run on names the real list does not use.
        EXPECT_EQ(r.pathPak, host_test::numberedRows(32)[n - 1].pathPak);
    }
    EXPECT_EQ(rows[8].pathPak, "Tarnwick - 09.pak");
}

TEST(ProductList, RowsOfEveryLevelElementInDocumentOrder) {
    // The rows of both Level elements are joined in order, while a Layer under a different parent
    // is left out.
    auto rows = read(
        "<Product><Level><Layer Title='a'/><Layer Title='b'/></Level>"
        "<Other><Layer Title='skipped'/></Other>"
        "<Level><Layer Title='c'/></Level></Product>");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Title, "a");
    EXPECT_EQ(rows[1].Title, "b");
    EXPECT_EQ(rows[2].Title, "c");
}

TEST(ProductList, AbsentAttributesReadAsEmptyText) {
    // A row with missing attributes is kept, so code that uses a row must cope with an empty path
    // or thumbnail.
    auto rows = read("<Product><Level><Layer Title='Only a title'/></Level></Product>");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Title, "Only a title");
    EXPECT_EQ(rows[0].Id, "");
    EXPECT_EQ(rows[0].Thumb, "");
    EXPECT_EQ(rows[0].pathPak, "");
}

TEST(ProductList, ByteOrderMarkIsAccepted) {
    // productXml starts its lists with the same mark, so tests that use TestPublish::products
    // depend on this too.
    auto rows = read(
        "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8' standalone='yes'?>"
        "<Product><Level><Layer Title='x'/></Level></Product>");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Title, "x");
}

TEST(ProductList, UnreadableTextsGiveNoDocument) {
    // Nothing, blanks only, unclosed elements, plain text and a lone byte-order mark: each must
    // give null and a reason, not an empty document.
    for (const char* text : {"", "   \n", "<Product><Level><Layer Title='x'></Level>",
                             "not xml at all", "\xEF\xBB\xBF"}) {
        std::string why;
        EXPECT_EQ(host::parseProductList(text, why), nullptr) << text;
        EXPECT_FALSE(why.empty());
    }
    // Accepted but without rows: a document, and no rows.
    std::string why;
    auto doc = host::parseProductList("<Product/>", why);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(host::productRows(*doc).empty());
}

TEST(LoadPercent, RoundsUpAndStaysInRange) {
    struct Case {
        double loaded, total;
        int percent, frame;
    };
    // 1 of 1000 is 0.1 % and rounds up to 1; 501 of 1000 is 50.1 % and gives 51. Frames count from
    // 1, so 0 % still maps to frame 1. Anything above the total is capped at 100, and a zero,
    // negative or infinite total, or a NaN, counts as 0 %.
    const Case cases[] = {
        {0, 0, 0, 1},
        {10, 0, 0, 1},
        {0, 100, 0, 1},
        {1, 1000, 1, 1},
        {50, 100, 50, 50},
        {501, 1000, 51, 51},
        {100, 100, 100, 100},
        {150, 100, 100, 100},
        {-5, 100, 0, 1},
        {5, -100, 0, 1},
        {std::nan(""), 100, 0, 1},
        {5, std::numeric_limits<double>::infinity(), 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::loadPercent(c.loaded, c.total), c.percent) << c.loaded << "/" << c.total;
        EXPECT_EQ(host::progressFrame(c.loaded, c.total), c.frame) << c.loaded << "/" << c.total;
    }
}

}  // namespace
