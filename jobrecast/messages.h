// Every text jobrecast writes, in one table: its errors and warnings, and its --help text.
#pragma once

#include <string>

enum class Message {
  Unspecified,        // the command line could not be taken, or the run broke off
  NotFound,           // name: the legacy file that cannot be opened or read
  Usage,              // the argument count is not one
  CannotOverwrite,    // name: the job file that already exists
  RetiredChartFormat, // name: the retired chart format
  CannotCreate,       // name: the job file that cannot be created
  CannotWrite,        // name: the job file that cannot be written in full
  CannotSerialise,    // name: the legacy file whose job cannot be written as XML
  CannotSearch,       // name: a folder that cannot be searched for legacy jobs
  NotLegacyJob,       // name: a file with no key of the legacy format, refused in a batch
  Help,               // the --help text on standard output: every form and option
};

// The text of message, with name inserted where the message takes one.
std::string MessageText(Message message, const std::string& name = std::string());

// The last line of a run over several jobs: how many were converted and how many failed, and
// how many folders could not be searched when there were any.
std::string SummaryText(int jobs, int converted, int failed, int unsearchable);
