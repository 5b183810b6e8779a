// Writing the job file: exact bytes, and never over anything already at its name.
#include "jobfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class JobFile : public testing::Test {
 protected:
  void SetUp() override {
    // A fresh folder per run, so that builds running side by side never meet.
    m_dir = fs::temp_directory_path() /
            ("jobfile_test_" + std::to_string(std::random_device()()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }
  fs::path m_dir;
};

TEST_F(JobFile, WritesTheBytesUnchanged) {
  const std::string bytes("<a>\r\n\0\xE9</a>\n", 13);
  EXPECT_EQ(WriteNewJobFile((m_dir / "j.spj").string(), bytes), JobFileResult::Written);
  EXPECT_EQ(Read(m_dir / "j.spj"), bytes);
}

TEST_F(JobFile, NeverWritesThroughAnExistingName) {
  std::ofstream(m_dir / "j.spj") << "mine";
  EXPECT_EQ(WriteNewJobFile((m_dir / "j.spj").string(), "new"), JobFileResult::Exists);
  EXPECT_EQ(Read(m_dir / "j.spj"), "mine");
  // A link to a file that does not exist yet must not create that file.
  fs::create_symlink(m_dir / "target", m_dir / "link.spj");
  EXPECT_EQ(WriteNewJobFile((m_dir / "link.spj").string(), "new"), JobFileResult::Exists);
  EXPECT_FALSE(fs::exists(m_dir / "target"));
}

TEST_F(JobFile, ReportsAFolderThatDoesNotExist) {
  EXPECT_EQ(WriteNewJobFile((m_dir / "none" / "j.spj").string(), "x"), JobFileResult::CannotCreate);
}

}  // namespace
