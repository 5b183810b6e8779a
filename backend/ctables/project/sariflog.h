// The problems of a project run as a SARIF 2.1.0 log, for code review tools and CI annotations:
// one result per problem line, with the diagnostic's code as its rule. Written while the files
// complete, like the JSON report.
#pragma once

#include <string>

#include "atomicfile/atomicfile.h"
#include "projectreport.h"

class SarifLog {
  public:
    // Opens path for the log (every rule is written at once); a failure is told by Finish().
    explicit SarifLog(const std::string& path);

    // Appends the results of the next file's problems.
    void Add(const FileReport& file);

    // Closes the log and moves it into place. True when all of it was written.
    bool Finish();

  private:
    void Put(const std::string& text);

    bool m_ok = true;
    bool m_anyResult = false;
    atomicfile::AtomicFile m_file;
};

// A path as a URI reference: relative paths stay relative ("/" between folders; on Windows a
// backslash too), absolute ones become file: URIs (on Windows also C:\...); every byte but
// letters, digits, "-._~" and "/" is percent-encoded.
std::string PathAsUri(const std::string& path);
