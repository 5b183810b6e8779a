// Unit tests of the review page's text escaping and of the page's markup around user text.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "htmltext.h"
#include "reviewpage.h"

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    AppendHtmlText(out, text);
    return out;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(HtmlText, EscapesMarkupAndRepairsEncoding) {
    const struct {
        std::string input, expected;
    } cases[] = {
        {"</pre><script>alert(1)</script>", "&lt;/pre&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"a\" onmouseover=\"x", "a&quot; onmouseover=&quot;x"},
        {"it's & more", "it&#39;s &amp; more"},
        {"  indented\n\tline\r\n", "  indented\n\tline\r\n"},
        {"Gr\xC3\xB6\xC3\x9F" "e \xEB\x84\xA4 \xF0\x9F\x93\x8A", "Gr\xC3\xB6\xC3\x9F" "e \xEB\x84\xA4 \xF0\x9F\x93\x8A"},
        // Not UTF-8: a lone continuation byte, a Windows-1252 byte, an overlong '<', a surrogate,
        // a cut sequence at the end; and control characters.
        {"a\x80" "b\xE9" "c", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c"},
        {"\xC0\xBC" "x", "\xEF\xBF\xBD\xEF\xBF\xBD" "x"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"end\xE2\x82", "end\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::string("nul\0bel\x07" "del\x7F", 12), "nul\xEF\xBF\xBD" "bel\xEF\xBF\xBD" "del\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(Escaped(c.input), c.expected) << c.input;
}

// Hostile text in every member the page shows: none of it may become markup.
TEST(ReviewPage, UserTextNeverBecomesMarkup) {
    const std::string hostile = "'\"></pre></article><script>alert(1)</script><b x='";
    nlohmann::json report = {
        {"summary", {{"files", 1}, {"tables_converted", 0}, {"tables_failed", 1},
                     {"igraph_converted", 0}, {"igraph_failed", 0}, {"stopped", 0},
                     {"errors", 0}}},
        {"files",
         {{{"input", hostile},
           {"output", hostile},
           {"status", hostile},
           {"error", hostile},
           {"commands",
            {{{"kind", hostile},
              {"line", 3},
              {"converted", false},
              {"diagnostics", {hostile}},
              {"original", hostile},
              {"replacement", hostile}}}}}}}};
    std::ostringstream page;
    ASSERT_TRUE(WriteReviewPage(report, page));
    const std::string html = page.str();
    EXPECT_EQ(Count(html, "<script"), 1u);  // the page's own
    EXPECT_EQ(Count(html, "<b "), 0u);
    EXPECT_EQ(Count(html, "</article>"), 1u);
    // The two code boxes, and one per explanation of a code shown (here F001, the file's error).
    EXPECT_EQ(Count(html, "</pre>"), 2u + Count(html, "class=\"code-help\""));
    EXPECT_EQ(Count(html, "class=\"code-help\""), 1u);
    // The text appears, escaped, in the section, the file list, the block's attributes and
    // title, the error, the diagnostic, both code boxes, the kind and the status.
    EXPECT_GE(Count(html, "&#39;&quot;&gt;&lt;/pre&gt;&lt;/article&gt;&lt;script&gt;"), 10u);
}

TEST(ReviewPage, CodeKeepsLeadingLineBreakAndFileNumbersMakeAnchors) {
    nlohmann::json report = {
        {"summary", {{"files", 2}}},
        {"files",
         {{{"input", "a.sps"}, {"output", nullptr}, {"status", "converted"}, {"error", nullptr},
           {"commands", nlohmann::json::array()}},
          {{"input", "b.sps"},
           {"output", nullptr},
           {"status", "converted"},
           {"error", nullptr},
           {"commands",
            {{{"kind", "IGRAPH"},
              {"line", 7},
              {"converted", true},
              {"diagnostics", nlohmann::json::array()},
              {"original", "\nIGRAPH /X1=VAR(a)."},
              {"replacement", nullptr}}}}}}}};
    std::ostringstream page;
    ASSERT_TRUE(WriteReviewPage(report, page));
    const std::string html = page.str();
    EXPECT_NE(html.find("<pre>\n\nIGRAPH /X1=VAR(a).</pre>"), std::string::npos);
    EXPECT_NE(html.find("id=\"f2-l7\" data-kind=\"IGRAPH\" data-converted=\"true\" data-file=\"b.sps\""),
              std::string::npos);
    EXPECT_EQ(html.find("id=\"f1\""), std::string::npos);  // nothing to review in a.sps
    EXPECT_NE(html.find("<li>a.sps</li>"), std::string::npos);
}

TEST(ReviewPage, NamesTheMode) {
    struct Case {
        nlohmann::json report;
        const char* shown;  // empty: no mode line
    };
    const Case cases[] = {
        {{{"mode", "in-place"}, {"layout", "kept"}}, "<p id=\"mode\">mode: <span data-mode=\"in-place\">in-place</span>, layout kept</p>"},
        {{{"mode", "check"}, {"layout", "classic"}}, "<p id=\"mode\">mode: <span data-mode=\"check\">check</span></p>"},
        {{{"mode", "<b>"}}, "<span data-mode=\"&lt;b&gt;\">&lt;b&gt;</span>"},
        {nlohmann::json::object(), ""},
    };
    for (const Case& c : cases) {
        std::ostringstream page;
        ASSERT_TRUE(WriteReviewPage(c.report, page));
        if (*c.shown)
            EXPECT_NE(page.str().find(c.shown), std::string::npos) << c.shown;
        else
            EXPECT_EQ(page.str().find("id=\"mode\""), std::string::npos);
    }
}

}  // namespace
