#pragma once
// The main menu: the topics, the teacher pages, the wizard and catalogue, the sound and read-aloud switches
// and "Exit".

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <array>

#include "label_button.h"
#include "screen.h"

namespace bt {

struct Context;
struct TopicCatalogue;
class PictureBox;

class intro0 : public Screen {
    Q_OBJECT
  public:
    static constexpr int kEntries = 21;  // Label2(0) to Label2(20); two more follow
    static constexpr int kClassRecordEntry = 21;
    static constexpr int kPupilEntry = 22;

    // topics: the science topics that light their entries; they outlive the menu.
    intro0(Context& context, const TopicCatalogue& topics, QWidget* parent);
    void load() override;

  private:
    void Label2_Click(int index);
    void Timer1_Timer();
    // Whose turn it is, under the catalogue, where there is a class list to choose from.
    void showPupil();

    Context& context_;
    const TopicCatalogue& topics_;
    QRadioButton* option1_;
    QRadioButton* option2_;
    QCheckBox* check1_;
    PictureBox* image1_;
    QTimer* timer1_;
    QLabel* label5_;
    LabelButton* pupil_;
    QStringList classList_;
};

}  // namespace bt
