// How each window of the program is brought to the screen, with data of the sample company in it.
#pragma once

#include "support/user.h"

namespace vorn {

using Step = std::function<void(User&)>;

struct Scene {
    // The procedure; after a slash, what tells this scene from its others.
    std::string name;
    // From a desk with no window open. Each starts with a choice from the menu.
    std::vector<Step> steps;
    // The button that makes use of what was typed.
    std::string submit;
    // Whether `submit` writes to the books.
    bool writes = false;
    // Spoils, before the scene, what `submit` puts right, so that its work shows in the rows.
    std::string spoil;

    std::string procedure() const { return name.substr(0, name.find('/')); }
    bool isReport() const { return name.starts_with("Rpt"); }
    // What is on top at the end: of a report, its preview.
    std::string window() const { return isReport() ? "PrintPreviewClass" : procedure(); }
    void play(User& user) const;
};

const std::vector<Scene>& scenes();

} // namespace vorn
