// The job model: coded setters, comments, wrappers and serialisation.
#include "productionjob.h"

#include <gtest/gtest.h>

#include "domdump.h"

namespace {

// The whole text is compared, so attribute order, blank lines and the final line break all count.
// Only the namespace is taken from ProductionNamespace(), once for xmlns and twice for the schema
// location.
TEST(ProductionJob, MinimalJobSerialisesWithNamespacesAndPrettyPrint) {
  ProductionJob job;
  job.createOutput();
  job.setPrint(false);
  std::string out;
  // A return of 0 stands for failure, as the last test of this group shows, so a failed write
  // stops here before the texts are compared.
  ASSERT_GT(job.writeToString(out), 0u);
  const std::string ns = Utf8(ProductionNamespace().c_str());
  EXPECT_EQ(out,
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
            "<job xmlns=\"" + ns + "\" print=\"false\""
            " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
            " xsi:schemaLocation=\"" + ns + " " + ns + "/production-1.0.xsd\">\n"
            "\n"
            "  <output xmlns=\"\"/>\n"
            "\n"
            "</job>\n");
}

// Each case runs its setters on a new job and compares the dump of the whole tree. A code the
// setter does not know leaves the attribute as it was: output format 7 followed by 12 still reads
// power-point. Image formats 0, 4, 6 and 7 are unknown as well, so on an output without the
// attribute they add nothing.
TEST(ProductionJob, CodedSettersWriteTheirTextsAndIgnoreUnknownCodes) {
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*apply)(ProductionJob&, ProductionOutput&);
    const char* dump;
  };
  const Case cases[] = {
      {[](ProductionJob& j, ProductionOutput&) { j.setSyntaxFormat(1), j.setSyntaxErrorHandling(2); },
       "job(syntaxErrorHandling=stop syntaxFormat=interactive) output()"},
      {[](ProductionJob& j, ProductionOutput&) {
         // Codes 2 and 1 write batch and continue; the unknown 3 and 0 after them must neither
         // replace nor remove these values.
         j.setSyntaxFormat(2), j.setSyntaxErrorHandling(1);
         j.setSyntaxFormat(3), j.setSyntaxErrorHandling(0);
       },
       "job(syntaxErrorHandling=continue syntaxFormat=batch) output()"},
      {[](ProductionJob&, ProductionOutput& o) { o.setOutputFormat(7), o.setOutputFormat(12); },
       "job() output(outputFormat=power-point)"},
      {[](ProductionJob&, ProductionOutput& o) { o.setOutputFormat(11), o.setOutputFormat(0); },
       "job() output(outputFormat=text-utf16)"},
      {[](ProductionJob&, ProductionOutput& o) { o.setImageFormat(4), o.setImageFormat(0); },
       "job() output()"},
      {[](ProductionJob&, ProductionOutput& o) { o.setImageFormat(6), o.setImageFormat(7); },
       "job() output()"},
      {[](ProductionJob&, ProductionOutput& o) { o.setImageFormat(1); }, "job() output(imageFormat=bmp)"},
      {[](ProductionJob&, ProductionOutput& o) {
         // Separator 3 is ignored, so tab from code 2 stays. A flag set to false is still written
         // out, unlike one that was never set.
         o.setTableColumnSeparator(2), o.setTableColumnSeparator(3);
         o.setTableSlideTitle(false), o.setTableEmbedFont(true);
       },
       "job() output(tableColumnSeparator=tab tableEmbedFont=true tableSlideTitle=false)"},
  };
  for (const Case& c : cases) {
    ProductionJob job;
    c.apply(job, *job.createOutput());
    EXPECT_EQ(DumpJob(job.getRoot()), c.dump);
  }
}

TEST(ProductionJob, OutputFormatReadsBackAsItsCode) {
  ProductionJob job;
  ProductionOutput* output = job.createOutput();
  // 0 means that no format is set. It cannot be confused with a format, since the setter ignores
  // 0.
  EXPECT_EQ(output->getOutputFormat(), 0);
  for (int code = 1; code <= 11; ++code) {
    output->setOutputFormat(code);
    EXPECT_EQ(output->getOutputFormat(), code);
  }
}

// The dump lists the children in the order of the create calls. Each element also keeps a pointer
// to its wrapper as user data, under a key equal to the element's name.
TEST(ProductionJob, ElementsFollowCreationOrderAndCarryTheirWrapper) {
  ProductionJob job;
  ProductionOutput* output = job.createOutput();
  ProductionSymbol* symbol = job.createSymbol();
  ProductionSyntax* syntax = job.createSyntax();
  symbol->setName(u"dir");
  symbol->setQuote(true);
  syntax->setSyntaxPath(u"caf\u00E9.sps");
  EXPECT_EQ(DumpJob(job.getRoot()), "job() output() symbol(name=dir quote=true) syntax(syntaxPath=café.sps)");
  EXPECT_EQ(output->getElement()->getUserData(u"output"), output);
  EXPECT_EQ(symbol->getElement()->getUserData(u"symbol"), symbol);
  EXPECT_EQ(syntax->getElement()->getUserData(u"syntax"), syntax);
}

// XML forbids two hyphens in a row inside a comment and a hyphen right before its end. The single
// hyphen in "a-b" is fine, while the empty text is dropped too.
TEST(ProductionJob, CommentsThatXmlCannotHoldAreDropped) {
  struct Case {
    std::u16string text;
    bool kept;
  };
  const Case cases[] = {
      {u"\n", true}, {u"\na-b\n", true}, {u"", false}, {u"a--b", false}, {u"\nlast -", false},
  };
  for (const Case& c : cases) {
    ProductionJob job;
    job.addComment(c.text);
    // A new job's root has no children, so a null last child proves that the comment was dropped.
    const xercesc::DOMNode* last = job.getRoot()->getLastChild();
    if (c.kept) {
      ASSERT_NE(last, nullptr);
      EXPECT_EQ(last->getNodeType(), xercesc::DOMNode::COMMENT_NODE);
      EXPECT_EQ(std::u16string(last->getNodeValue()), c.text);
    } else {
      EXPECT_EQ(last, nullptr) << Utf8(c.text.c_str());
    }
  }
}

// The setter takes the bad character without complaint; the failure shows only in writeToString,
// which returns 0 and must not have cleared or partly filled the string.
TEST(ProductionJob, SerialisationFailureLeavesTheTargetUntouched) {
  ProductionJob job;
  job.createOutput()->setOutputPath(u"a\u0001b");  // no XML 1.0 document can hold U+0001
  std::string out = "before";
  EXPECT_EQ(job.writeToString(out), 0u);
  EXPECT_EQ(out, "before");
}

}  // namespace
