// Finding legacy jobs: the sorted path order, and each job once however it was named.
#include "jobsearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

TEST(JobSearch, PathOrderKeepsAFoldersJobsTogether) {
  const struct {
    const char* a;
    const char* b;
  } ordered[] = {
      {"a/z.spp", "a-b/c.spp"},  // '-' sorts before '/' byte-wise, not as a component
      {"a/z.spp", "a.spp"},
      {"B.SPP", "a.spp"},        // bytes, not letters: upper case first
      {"x", "x/y"},
  };
  for (const auto& c : ordered) {
    EXPECT_TRUE(PathLess(c.a, c.b)) << c.a << " < " << c.b;
    EXPECT_FALSE(PathLess(c.b, c.a)) << c.b << " !< " << c.a;
  }
  EXPECT_FALSE(PathLess("a/b", "a/b"));
}

TEST(JobSearch, EachJobOnceWhetherNamedOrFound) {
  const fs::path dir = fs::temp_directory_path() / ("jobsearch_test_" + std::to_string(std::random_device()()));
  fs::create_directories(dir / "jobs" / "sub");
  for (const char* name : {"jobs/a.spp", "jobs/sub/B.SPP", "jobs/sub/c.sps", "jobs/.spp"}) {
    std::ofstream(dir / name) << "x";
  }
  fs::create_directories(dir / "jobs" / "folder.spp");
  const std::string jobs = (dir / "jobs").string();
  const JobSearch search = FindLegacyJobs({jobs + "/sub/B.SPP", jobs, jobs + "/a.spp", jobs + "/none.txt"});
  const std::vector<std::string> expected{jobs + "/a.spp", jobs + "/none.txt", jobs + "/sub/B.SPP"};
  EXPECT_EQ(search.jobs, expected);
  EXPECT_TRUE(search.unsearchable.empty());
  fs::remove_all(dir);
}

}  // namespace
