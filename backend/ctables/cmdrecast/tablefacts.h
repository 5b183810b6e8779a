// What writing one table's statistics found out about the table as a whole: whether its
// statistic labels can stay hidden, and what its notes need to know.
#pragma once

#include <string>
#include <vector>

struct TableFacts {
    // Some cell shows two or more statistics (a list, a TOTALS list, a TOTALN beside a mean):
    // hidden labels would leave the numbers of a cell without their names.
    bool severalInACell = false;
    // Per statistic item of the table group (StatisticItems order): written somewhere.
    std::vector<bool> itemWritten;
    // Each TOTALS list written: the variable that carries it and the total it was asked for,
    // as written.
    struct TotalsList {
        std::string variable;
        std::string total;
        std::string totalKey;  // the total's upper-case name
    };
    std::vector<TotalsList> totalsLists;
};
