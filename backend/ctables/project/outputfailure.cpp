// The texts come from the converter's message table, which the single-file form shares.
#include "outputfailure.h"

#include <system_error>

#include "messages.h"

std::string OutputFailure(const std::string& path, atomicfile::Result result, int error) {
    if (result == atomicfile::Result::CannotReplace) return msg::kCannotReplace + path + msg::kFolderNotWritable;
    return "cannot write " + path + ": " + std::generic_category().message(error);
}
