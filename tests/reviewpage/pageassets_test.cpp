// The style sheet and scripts of backend/ctables/reviewpage/assets/ reach every kind of page
// byte for byte: the build's embedding and the pages' writing of them.
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "reviewpage.h"

namespace {

// Reads in binary mode so that line ends are not translated and the comparison stays byte for
// byte. A file that cannot be opened is recorded as a failure and yields an empty string.
std::string Asset(const std::string& name) {
    std::ifstream in(std::string(RECAST_REVIEWPAGE_ASSETS) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The asset must fill the whole element: one line feed after the bare opening tag, then the file's
// bytes, then the closing tag at once.
bool Holds(const std::string& page, const std::string& element, const std::string& asset) {
    return page.find("<" + element + ">\n" + asset + "</" + element + ">") != std::string::npos;
}

TEST(PageAssets, EveryPageCarriesTheFilesAsTheyStand) {
    const std::string style = Asset("page.css"), pageScript = Asset("page.js"),
                      indexScript = Asset("index.js");
    // Stops if even one asset is empty, since an empty element would then count as a match.
    ASSERT_FALSE(style.empty() || pageScript.empty() || indexScript.empty());
    const nlohmann::json file = {
        {"input", "a.sps"},
        {"status", "converted"},
        {"commands",
         {{{"kind", "TABLES"}, {"line", 1}, {"converted", false}, {"original", "TABLES x."}}}}};
    const nlohmann::json report = {{"summary", {{"files", 1}, {"tables_failed", 1}}},
                                   {"files", {file}}};

    std::ostringstream single;
    ASSERT_TRUE(WriteReviewPage(report, single));
    EXPECT_TRUE(Holds(single.str(), "style", style));
    EXPECT_TRUE(Holds(single.str(), "script", pageScript));

    ReviewPageStream stream("review_files");
    // The file is added before the split pages are written; its one unconverted command gives the
    // review something to show.
    stream.AddFile(file);
    std::ostringstream index;
    std::map<std::string, std::string> filePages;
    // The callback gets a page's name and a function that writes it. Pages are kept in memory by
    // name, and the writer's result is passed back.
    ASSERT_TRUE(stream.WriteSplitPages(
        report, "review.html", index,
        [&filePages](const std::string& name, const std::function<bool(std::ostream&)>& write) {
            std::ostringstream out;
            bool ok = write(out);
            filePages[name] = out.str();
            return ok;
        }));
    EXPECT_TRUE(Holds(index.str(), "style", style));
    EXPECT_TRUE(Holds(index.str(), "script", indexScript));
    // Must stop the test on failure, as the lines below dereference begin().
    ASSERT_EQ(filePages.size(), 1u);
    EXPECT_TRUE(Holds(filePages.begin()->second, "style", style));
    EXPECT_TRUE(Holds(filePages.begin()->second, "script", pageScript));
}

}  // namespace
