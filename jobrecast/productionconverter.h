// ProductionConverter: the state of one jobrecast run, from its command line
// through the reading of the legacy job to the writing of the XML job file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "mbstring.h"

class ProductionJob;
class ProductionOutput;

// True when a line of in holds a key of the legacy job format; in is rewound to its start.
bool HoldsLegacyJobKey(std::istream& in);

class ProductionConverter {
 public:
  // args: the arguments after the program name. With any count but one the
  // usage message goes to err and both file names stay empty.
  ProductionConverter(const std::vector<std::string>& args, std::ostream& err);

  // The whole conversion; messages go to err. True when the job file was written.
  bool convert();
  // The run over many jobs: replace an existing job file (a regular file, never a link), and
  // refuse a file in which no line holds a key of the format (a syntax file given by mistake).
  void setReplaceExisting(bool replace) { m_replaceExisting = replace; }
  void setRefuseKeyless(bool refuse) { m_refuseKeyless = refuse; }

  // Reads the legacy job from in and serialises the XML job into bytes; messages go to
  // err. Called once per converter: the collected lines stay with it.
  bool convertStream(std::istream& in, std::string& bytes);

  // Reads the legacy job from in into job and output. False when the stream
  // broke down while reading (the content itself never fails).
  bool readLegacyJob(std::istream& in, ProductionJob& job, ProductionOutput& output);

  // One "INSERT FILE=" or "INCLUDE FILE=" line; isFirst only for the file's first.
  void convertSyntaxReference(const std::string& line, ProductionJob& job, bool isFirst);
  // One line of the macro-symbol block.
  void convertSymbolLine(const std::string& line, ProductionJob& job);
  // True when the line carries one of the four output keys, understood or not.
  bool convertOutputLine(const std::string& line, ProductionOutput& output);

  const std::string& getInputFileName() const { return m_inputFileName; }
  const std::string& getJobFileName() const { return m_jobFileName; }
  const std::string& getOutputBase() const { return m_outputBase; }
  const MBString& getAllLines() const { return m_allLines; }
  const MBString& getNotConverted() const { return m_notConverted; }

 private:
  std::ostream& m_err;
  bool m_replaceExisting = false;
  bool m_refuseKeyless = false;
  std::string m_inputFileName;
  std::string m_jobFileName;
  std::string m_outputBase;
  int m_exportObjectsMode = 0;  // 0 unseen; 1, 2, 3 for values 0, 1, 2; 4 anything else
  int m_syntaxReferenceCount = 0;
  MBString m_allLines;
  MBString m_notConverted;
};
