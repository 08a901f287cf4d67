// Lays bands out on pages of letter paper. Needs a QGuiApplication, for the fonts.
#pragma once

#include "platform/runtime/band.h"
#include "platform/runtime/text_fitter.h"

#include <map>

namespace vorn {

struct PageSetup {
    std::string title;
    // At the top of every page: the letterhead, beside the logo; then the column headings.
    Band letterhead;
    Band headings;
    Band footer;
    std::string logo; // left out unless the file holds a picture
    Typeface typeface;
    double points = 9;
    bool landscape = false;
    // Given every fixed text, when there is one.
    std::function<std::string(const std::string&)> translate;
};

class Report {
public:
    explicit Report(PageSetup setup);

    void print(const Band& band);
    // What is printed next starts a page.
    void endPage();
    // The pages, of which there is at least one. Nothing may be printed afterwards.
    Document finish();

private:
    // Marks whose positions count from the top of their band.
    struct Strip {
        Page drawing;
        int height = 0;
    };

    int lineHeight() const { return size_ * 7 / 5; }
    Strip compose(const Band& band, int left);
    void composeLine(Strip& strip, const Band::Line& line, int left, bool bold);
    std::string shown(const Cell& cell) const;
    void startPage();
    void place(const Strip& strip);

    PageSetup setup_;
    Document document_;
    int size_;
    TextFitter regular_;
    TextFitter bold_;
    Mark logo_{Mark::Kind::logo};
    int bottom_ = 0; // of the room for bands
    int top_ = 0;    // of the room left on the page; 0 between pages
    std::map<const Field*, Value> groups_;
};

} // namespace vorn
