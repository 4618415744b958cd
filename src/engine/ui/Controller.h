#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/Look.h"

namespace engine::ui {

/// A choice of one page among several, which decides what a panel shows and how.
class Controller final : public Tracked {
public:
    /// While this is off, objects that would glide to a page's look jump there.
    static inline bool isGlideEnabled = true;

    Controller(std::string name, std::vector<std::string> pages) : name(std::move(name)), pages(std::move(pages)) {}

    const std::string name;

    int SelectedIndex() const { return selected; }
    /// A page that it does not have is reported, and changes nothing.
    void SetSelectedIndex(int index);
    void SetSelectedPage(std::string_view page);

    // The package's side.
    void ShowOnly(Object& object, const Json& shownPages);
    void Restyle(Object& object, const Json& looksByPage, float glideSeconds);

private:
    friend class Panel;

    struct Showing {
        Ref<Object> object;
        std::vector<bool> isShownOn;
    };

    struct Styling {
        Ref<Object> object;
        std::vector<Look> looks;
        float glideSeconds = 0;
        int glide = Tweens::None;
    };

    int PageCount() const { return static_cast<int>(pages.size()); }
    int FindPage(std::string_view page) const;
    int ReadPage(const std::string& page, const Json& place) const;
    void Apply(Styling& styling);

    std::vector<std::string> pages;
    int selected = 0;
    std::vector<Showing> showings;
    std::vector<Styling> stylings;
};

}  // namespace engine::ui
