#pragma once
// The worksheet wizard: a teacher writes ten questions with four answers each, ticks the right answer of
// each, and saves the worksheet under its title into the worksheet folder and the register. It opens
// empty from the menu, or filled with a worksheet to edit from the catalogue.
//
// Typing is never lost by accident: leaving with changes not yet saved asks first. Each box keeps the
// length the quiz screen has room for, and shows the teacher when it is nearly full and when it is full.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "label_button.h"
#include "screen.h"
#include "worksheet_check.h"

namespace bt {

struct Context;

class wizard : public Screen {
    Q_OBJECT
  public:
    // With a worksheet, the boxes start filled with it.
    wizard(Context& context, QWidget* parent, const Worksheet* editing = nullptr);
    void load() override;
    // The boxes in keyboard order (a question, then its four answers), then the ticks, then the buttons.
    QList<QWidget*> tabOrder() const override;

    // What the boxes hold.
    WizardContent content() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fill(const WizardContent& content);
    void Label3_Click(int index);
    // Leaves the wizard; with typing not yet saved, only once the teacher has chosen to save it (and it
    // saved) or to leave it.
    void leave();
    // Saves the worksheet the boxes hold; true when it was saved.
    bool genwork();
    // Shows how much more the box can take, once it is nearly full.
    void showRoom(QLineEdit* box);

    Context& context_;
    QLineEdit* text1_;
    std::array<QLineEdit*, kQuestions> text2_{};
    std::array<QLineEdit*, 4 * kQuestions> text3_{};
    std::array<QCheckBox*, 4 * kQuestions> check1_{};
    QLabel* room_;
    const QLineEdit* roomOf_ = nullptr;  // the box room_ speaks of
    QString own_;          // the title this wizard opened or last saved: saving under it again asks nothing
    WizardContent saved_;  // what the boxes held when the wizard opened or last saved
};

// Opens the wizard filled with a worksheet, for editing.
void openWizard(Context& context, const Worksheet& worksheet);

}  // namespace bt
