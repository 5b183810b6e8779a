// The review pages' style sheet and scripts, written inline into every page: the files of
// assets/, compiled in by the build as they stand (cmake/EmbedFile.cmake).
#pragma once

extern const char kReviewPageStyle[];   // assets/page.css
extern const char kReviewPageScript[];  // assets/page.js: the single page and the file pages
extern const char kIndexPageScript[];   // assets/index.js: the split review's index
