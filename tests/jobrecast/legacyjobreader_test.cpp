// The legacy job reader: whole texts into the job and the two kept texts, and the
// output lines with their order effects, folder naming and chart warnings.
#include "productionconverter.h"

#include <gtest/gtest.h>

#include <sstream>

#include "domdump.h"
#include "productionjob.h"

namespace {

struct Reading {
  const char* text;
  const char* dump;          // the job afterwards
  const char* allLines;      // the all-lines text, in UTF-8
  const char* notConverted;  // the not-converted text, in UTF-8
};

TEST(LegacyJobReader, FillsTheJobAndKeepsTheLegacyText) {
  const Reading cases[] = {
      {"", "job() output()", "\n", "\n"},
      {"Print output on completion: Off\n", "job(print=false) output()",
       "\nPrint output on completion: Off\n", "\n"},
      {"Print output on completion: On", "job(print=true) output()",
       "\nPrint output on completion: On", ""},
      {"Output Type: 1\r\n\r\n", "job() output()", "\nOutput Type: 1\n\n",
       "\nOutput Type: 1\n\n"},
      // The first reference alone sets the syntax attributes; INCLUDE means batch and stop.
      {"INCLUDE FILE='a.sps' INTERACTIVE CONTINUE\nINSERT FILE='b.sps' INTERACTIVE CONTINUE",
       "job(syntaxErrorHandling=stop syntaxFormat=batch) output() syntax(syntaxPath=a.sps) "
       "syntax(syntaxPath=b.sps)",
       "\nINCLUDE FILE='a.sps' INTERACTIVE CONTINUE\nINSERT FILE='b.sps' INTERACTIVE CONTINUE", ""},
      {"INSERT FILE='a.sps' INTERACTIVE CONTINUE\nINCLUDE FILE='b.sps'",
       "job(syntaxErrorHandling=continue syntaxFormat=interactive) output() "
       "syntax(syntaxPath=a.sps) syntax(syntaxPath=b.sps)",
       "\nINSERT FILE='a.sps' INTERACTIVE CONTINUE\nINCLUDE FILE='b.sps'", ""},
      // Words count only after the key; BATCH and STOP win over their alternatives.
      {"BATCH STOP INSERT FILE='a b.sps'\nINSERT FILE='c.sps' BATCH",
       "job() output() syntax(syntaxPath=a b.sps) syntax(syntaxPath=c.sps)",
       "\nBATCH STOP INSERT FILE='a b.sps'\nINSERT FILE='c.sps' BATCH", ""},
      {"INSERT FILE='a.sps' INTERACTIVE BATCH CONTINUE STOP",
       "job(syntaxErrorHandling=stop syntaxFormat=batch) output() syntax(syntaxPath=a.sps)",
       "\nINSERT FILE='a.sps' INTERACTIVE BATCH CONTINUE STOP", ""},
      // A reference without a usable path still yields its element.
      {"INSERT FILE=x.sps\nINSERT FILE=''\n'q' INSERT FILE=y.sps\nINSERT FILE='it's \xE9.sps'",
       "job() output() syntax() syntax() syntax() syntax(syntaxPath=it's é.sps)",
       "\nINSERT FILE=x.sps\nINSERT FILE=''\n'q' INSERT FILE=y.sps\nINSERT FILE='it's é.sps'", ""},
      // Symbol lines: dropped without a trace when the name is too short or unterminated.
      {"Macro Symbols.\n@dir | Output directory | C:\\temp | Yes\n@d | x | y | No\nno at sign\n"
       "@xy|p|v w|No\n@ab\n@nm | a | | Yes\n@cd\tlonely bar|\nEnd Macro Symbols.\nrest",
       "job() output() symbol(default=C:\\temp name=dir prompt=Output directory quote=true) "
       "symbol(default=v name=xy quote=false) symbol(default=Yes name=nm quote=true) "
       "symbol(name=cd quote=false)",
       "\nEnd Macro Symbols.\nrest", "\nrest"},
      // A block also ends at an empty line, or at the end of the file.
      {"Macro Symbols.\n@abc|p q|d|Yes\n\nafter", "job() output() symbol(default=d name=abc prompt=p q quote=true)",
       "\n\nafter", "\nafter"},
      // A stray closing line opens a block, which swallows the reference after it.
      {"INSERT FILE='a.sps'\nEnd Macro Symbols.\n@abc|p|d|No\nINSERT FILE='b.sps'",
       "job() output() syntax(syntaxPath=a.sps) symbol(default=d name=abc quote=false)",
       "\nINSERT FILE='a.sps'\n", ""},
      // A stored credential is kept as its key alone and never converted.
      {"PublishToWeb Authentication: s3cret\nPublishToWeb UsrID: me\n"
       "x PublishToWeb Authentication:Output Folder: C:\\s3cret",
       "job() output()",
       "\nPublishToWeb Authentication:\nPublishToWeb UsrID: me\nx PublishToWeb Authentication:",
       "\nPublishToWeb Authentication:\nPublishToWeb UsrID: me\nx PublishToWeb Authentication:"},
      // Every key beginning with Auth, in any letter case and spelling, is a credential.
      {"*PublishToWeb Authetication: s3cret.\n*publishtoweb\tAUTH=s3cret\n*PublishToWeb Auths3cret\n"
       "*PublishToWeb AuthToken s3cret:x\n*PublishToWeb Author: me",
       "job() output()",
       "\n*PublishToWeb Authetication:\n*publishtoweb\tAUTH\n*PublishToWeb Auths3cret\n"
       "*PublishToWeb AuthToken\n*PublishToWeb Author:",
       "\n*PublishToWeb Authetication:\n*publishtoweb\tAUTH\n*PublishToWeb Auths3cret\n"
       "*PublishToWeb AuthToken\n*PublishToWeb Author:"},
      // Double quotes hold the path when apostrophes give none, or when the path opens with one.
      {"INCLUDE FILE=\"C:\\proj\\part1.sps\".\nINSERT FILE=\"O'Neil's.sps\"\nINSERT FILE=\"a'b.sps\"\n"
       "INSERT FILE=\"\" 'x'\nINSERT FILE='q \"1\".sps'\nINSERT FILE=\"\"",
       "job(syntaxErrorHandling=stop syntaxFormat=batch) output() syntax(syntaxPath=C:\\proj\\part1.sps) "
       "syntax(syntaxPath=O'Neil's.sps) syntax(syntaxPath=a'b.sps) syntax(syntaxPath=x) "
       "syntax(syntaxPath=q \"1\".sps) syntax()",
       "\nINCLUDE FILE=\"C:\\proj\\part1.sps\".\nINSERT FILE=\"O'Neil's.sps\"\nINSERT FILE=\"a'b.sps\"\n"
       "INSERT FILE=\"\" 'x'\nINSERT FILE='q \"1\".sps'\nINSERT FILE=\"\"",
       ""},
  };
  for (const Reading& c : cases) {
    std::ostringstream err;
    ProductionConverter converter({"job.spp"}, err);
    ProductionJob job;
    std::istringstream in(c.text);
    EXPECT_TRUE(converter.readLegacyJob(in, job, *job.createOutput()));
    EXPECT_EQ(DumpJob(job.getRoot()), c.dump) << c.text;
    EXPECT_EQ(Utf8(converter.getAllLines().text().c_str()), c.allLines) << c.text;
    EXPECT_EQ(Utf8(converter.getNotConverted().text().c_str()), c.notConverted) << c.text;
    EXPECT_EQ(err.str(), "");
  }
}

struct OutputLines {
  const char* input;  // the legacy file name, from which the job file name comes
  std::vector<std::string> lines;
  const char* output;  // the output element afterwards
  const char* warnings;
};

TEST(LegacyJobReader, OutputLinesSetTheOutputElement) {
  const char* const kPict =
      "Warning: Format Macintosh PICT is no longer supported.  Will use PNG instead.\n\n";
  const char* const kWmf =
      "Warning: Format Windows Metafile is no longer supported.  Will use PNG instead.\n\n";
  const OutputLines cases[] = {
      {"job.spp", {"Exported File Format: 0"}, "output(imageFormat=jpg imageSize=100 outputFormat=html)", ""},
      {"job.spp", {"Exported File Format: 1"},
       "output(imageFormat=jpg imageSize=100 outputFormat=text-utf8 tableColumnAutofit=true "
       "tableColumnBorder=| tableColumnSeparator=space tableRowBorder=-)", ""},
      {"job.spp", {"Exported File Format: 2"}, "output(outputFormat=excel)", ""},
      {"job.spp", {"Exported File Format: 3"}, "output(outputFormat=word)", ""},
      {"job.spp", {"Exported File Format: 4"},
       "output(imageSize=100 outputFormat=power-point tableSlideTitle=true)", ""},
      {"job.spp", {"Exported File Format: 5"},
       "output(outputFormat=pdf tableEmbedBookmark=true tableEmbedFont=true)", ""},
      {"job.spp", {"Exported File Format: 9"}, "output(outputFormat=viewer)", ""},
      {"job.spp", {"Exported File Format: 53"}, "output(outputFormat=word)", ""},  // digit order
      // "Export Objects:" read before the format line blocks it; after it, only its own effect.
      {"job.spp", {"Export Objects: 2", "Exported File Format: 1"}, "output(outputFormat=viewer)", ""},
      {"job.spp", {"Export Objects: x", "Exported File Format: 5"}, "output(outputFormat=viewer)", ""},
      {"job.spp", {"Export Objects: 1", "Exported File Format: 2"}, "output(outputFormat=excel)", ""},
      {"job.spp", {"Exported File Format: 0", "Export Objects: 2"},
       "output(imageFormat=jpg imageSize=100 outputFormat=html)", ""},
      {"job.spp", {"Exported File Format: 0", "Export Objects: none"},
       "output(imageSize=100 outputFormat=viewer)", ""},
      {"job.spp", {"Exported Chart Format: Enhanced Metafile"}, "output(imageFormat=emf)", ""},
      {"job.spp", {"Exported Chart Format: JPEG File"}, "output(imageFormat=jpg)", ""},
      {"job.spp", {"Exported Chart Format: PICT"}, "output(imageFormat=png)", kPict},
      {"job.spp", {"Exported Chart Format: PostScript"}, "output(imageFormat=eps)", ""},
      {"job.spp", {"Exported Chart Format: Tagged Image File"}, "output(imageFormat=tif)", ""},
      {"job.spp", {"Exported Chart Format: Bitmap"}, "output(imageFormat=bmp)", ""},
      {"job.spp", {"Exported Chart Format: Windows Metafile"}, "output(imageFormat=png)", kWmf},
      {"job.spp", {"Exported Chart Format: Bitmap PNG"}, "output(imageFormat=png)", ""},  // table order
      {"job.spp", {"Exported Chart Format: Bitmap", "Exported Chart Format: GIF"},
       "output(imageFormat=bmp)", ""},
      {"job.spp", {"Exported Chart Format:Bitmap"}, "output()", ""},  // the "B" is skipped
      // Generators also write the key without "ed".
      {"job.spp", {"*Export Chart Format: JPEG File."}, "output(imageFormat=jpg)", ""},
      {"job.spp", {"*Export Chart Format: PICT"}, "output(imageFormat=png)", kPict},
      {"job.spp", {"*Export Chart Format:Bitmap"}, "output()", ""},
      // The folder, then the job file's last component with its extension cut to ".".
      {"D:\\jobs\\old.spp", {"Output Folder: C:\\out. \t"}, "output(outputPath=C:\\out\\old.)", ""},
      {"old.spp", {"Output Folder: C:\\out."}, "output(outputPath=C:\\out\\old.)", ""},
      {"old.spp", {"Output Folder:\t C:\\out\\"}, "output(outputPath=C:\\out\\\\old.)", ""},
      {"old.spp", {"Output Folder:C:\\out"}, "output(outputPath=:\\out\\old.)", ""},
      {"jobs/old.spp", {"Output Folder: /srv/out"}, "output(outputPath=/srv/out/old.)", ""},
      {"abcd", {"Output Folder: C:\\out"}, "output(outputPath=C:\\out\\abcd.)", ""},
      {"old.spp", {"Output Folder: C:\\a", "Output Folder: C:\\b"}, "output(outputPath=C:\\b\\old.)", ""},
      {"old.spp", {"Output Folder: C:\\a", "Output Folder: x", "Output Folder: . ."},
       "output(outputPath=C:\\a\\old.)", ""},
  };
  for (const OutputLines& c : cases) {
    std::ostringstream err;
    ProductionConverter converter({c.input}, err);
    ProductionJob job;
    ProductionOutput* output = job.createOutput();
    for (const std::string& line : c.lines) EXPECT_TRUE(converter.convertOutputLine(line, *output));
    EXPECT_EQ(DumpElement(output->getElement()), c.output) << c.lines[0];
    EXPECT_EQ(err.str(), c.warnings) << c.lines[0];
  }
}

TEST(LegacyJobReader, OtherLinesAreNotOutputLines) {
  std::ostringstream err;
  ProductionConverter converter({"job.spp"}, err);
  ProductionJob job;
  ProductionOutput* output = job.createOutput();
  for (const char* line : {"", "Output Type: 0", "Exported Table Format: 1", "output folder: C:\\x"}) {
    EXPECT_FALSE(converter.convertOutputLine(line, *output)) << line;
  }
  EXPECT_EQ(DumpElement(output->getElement()), "output()");
}

}  // namespace
