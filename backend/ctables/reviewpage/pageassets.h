// The review page's style sheet and script, written inline into every page.
#pragma once

extern const char kReviewPageStyle[];
extern const char kReviewPageScript[];
extern const char kIndexPageScript[];
