// What the groups of measurements share, and the groups themselves.
#pragma once

#include "bench/results.h"
#include "bench/scratch_books.h"

#include <map>

namespace vorn {

// The month in which the journal and the inquiries work.
inline constexpr int march = 3;
inline constexpr double mostMebibytes = 250;

class Bench {
public:
    struct Settings {
        std::string server; // empty for SQLite
        int smallLines = 10'000;
        int largeLines = 1'000'000;
        int rounds = 3;  // processes for each figure
        int repeats = 9; // of a short action in each of them
    };

    explicit Bench(Settings settings) : settings(std::move(settings)) {}

    // Where the ledger of that many lines is, on the server given or else on SQLite. It is made when first
    // asked for.
    const std::string& ledger(int lines, const std::string& server);
    const std::string& ledger(int lines) { return ledger(lines, settings.server); }
    const std::string& largeLedger() { return ledger(settings.largeLines); }

    // Takes turns between the two, so that a busy moment of the machine falls on both.
    Comparison compare(const std::function<Cost()>& base, const std::function<Cost()>& cost) const;
    // One SQL GROUP BY of the large ledger's lines by period, account, side and the eleven dimensions.
    Comparison againstYardstick(const std::function<Cost()>& cost);
    Comparison largeAgainstSmall(const Story& story);
    // Such as "Journal: 1,000,000 lines against 10,000".
    void headingBySize(std::string_view subject);

    const Settings settings;
    Results results;

private:
    Cost yardstick();

    std::map<std::pair<std::string, int>, ScratchBooks> ledgers_;
};

std::string withCommas(int number);

void measureJournal(Bench& bench);
void measureLongList(Bench& bench);
void measureInquiries(Bench& bench);
void measureSearches(Bench& bench);
void measureRebuilds(Bench& bench);
void measureTenfoldRebuilds(Bench& bench);
void measureRuns(Bench& bench);
void measureEngines(Bench& bench);

// From the journal's line form's OK until the lists are refreshed and the next form is open, in March.
void insertLines(Desk& desk);
// Of one process that posts that many movements of the sample company.
Cost postingInventory(const std::string& server, int count);

} // namespace vorn
