// Paths as the SARIF log's URI references, relative, absolute and with a drive letter.
#include "sariflog.h"

#include <gtest/gtest.h>

TEST(SarifLog, PathsBecomeUriReferences) {
    EXPECT_EQ(PathAsUri("tree/B/x.sps"), "tree/B/x.sps");
    EXPECT_EQ(PathAsUri("./tree/x.sps"), "tree/x.sps");
    EXPECT_EQ(PathAsUri("tree/O'Brien's data/r 1.sps"), "tree/O%27Brien%27s%20data/r%201.sps");
    EXPECT_EQ(PathAsUri("tree/Größe.sps"), "tree/Gr%C3%B6%C3%9Fe.sps");
    EXPECT_EQ(PathAsUri("a:b/c#d?.sps"), "a%3Ab/c%23d%3F.sps");  // no scheme, fragment or query
    EXPECT_EQ(PathAsUri("/srv/syntax/x.sps"), "file:///srv/syntax/x.sps");
#ifdef _WIN32
    EXPECT_EQ(PathAsUri("C:\\Syntax\\x.sps"), "file:///C:/Syntax/x.sps");
    EXPECT_EQ(PathAsUri("sub\\x.sps"), "sub/x.sps");
#else
    EXPECT_EQ(PathAsUri("sub\\x.sps"), "sub%5Cx.sps");  // a backslash is part of a POSIX name
#endif
}
