// The arguments as one argv-style array, the same on every platform.
#include "hostcompat/filenames.h"

namespace hostcompat {

ArgumentVector::ArgumentVector(int argc, char** argv) {
    m_words.push_back(argc > 0 && argv[0] != nullptr ? argv[0] : "");
    for (std::string& word : ProgramArguments(argc, argv)) m_words.push_back(std::move(word));
    for (std::string& word : m_words) m_pointers.push_back(word.data());
    m_pointers.push_back(nullptr);
}

}  // namespace hostcompat
