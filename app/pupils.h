#pragma once
// The name chooser: a pupil finds their own name among large buttons, 36 to a page in the class list's
// order, and presses it; their results are then kept in the class record until another name is chosen or
// the program ends. "Exit" leaves the name as it was.

#include <QLabel>
#include <array>
#include <functional>

#include "label_button.h"
#include "screen.h"

namespace bt {

struct Context;

class pupils : public Screen {
    Q_OBJECT
  public:
    static constexpr int kPerPage = 36;

    // chosen runs once a name has been chosen, after it is in the shared values.
    pupils(Context& context, QStringList names, std::function<void()> chosen, QWidget* parent);
    void load() override;

  private:
    void showPage(int page);
    void Label2_Click(int index);
    void Label3_Click(int index);

    Context& context_;
    const QStringList names_;
    const std::function<void()> chosen_;
    int page_ = 0;
    std::array<LabelButton*, kPerPage> label2_{};
    std::array<LabelButton*, 2> pageButtons_{};
    QLabel* label4_;
};

// Opens the name chooser over the menu with the class list's names.
void openPupils(Context& context, const QStringList& names, const std::function<void()>& chosen);
// Builds the name chooser where no one sees it and throws it away, for a first frame from warm caches.
void rehearsePupils(Context& context, const QStringList& names);

}  // namespace bt
