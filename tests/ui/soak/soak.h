// A long run of random events through the program's real windows: the main
// window with its fields, spinners, buttons, colours, calculations, menu and
// exit question, the reading pages and the author page opened with the
// menu's Alt letters, and both exercise windows opened from the menu. After
// every event it checks what must always hold: every window shows what its
// field texts give by the exact reference (faults stopping the work where
// they happen), all four calculations, both ends of every line drawn, the
// marker drawn where T is, a page's whole text while it is open, every change
// of a text was noticed, exactly the expected windows and message boxes
// opened and each closed when answered, the colour is the chosen one, lines
// are drawn and wiped, and the program still runs.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "calculations_expectation.h"
#include "explorer_expectation.h"
#include "intersection_expectation.h"
#include "line_expectation.h"
#include "modal_watch.h"
#include "random_input.h"

class QDialog;
class QPushButton;

namespace kalvedo {
class NumberField;
}

namespace kalvedo::soak {

class Soak {
public:
    // Needs the program's windows, shown.
    Soak(std::uint64_t seed, int events);

    // Runs every event; empty when everything held, otherwise what failed
    // first, after which event, and what came before it.
    QString Run();
    // How many windows and boxes of each kind opened, and how often each
    // exercise showed each kind of answer, for the log.
    QString Summary() const;
    // The windows, boxes and kinds of answer that never came up.
    QStringList Unreached() const;

private:
    using Judge = std::function<QString(const std::vector<Shown>&)>;

    // An exercise window with its fields; `unfiltered` takes any key.
    struct Exercise {
        QDialog* window = nullptr;
        QPushButton* close = nullptr;
        std::vector<NumberField*> fields;
        const NumberField* unfiltered = nullptr;
    };

    void MainWindowEvent();
    void FieldEvent(const std::vector<NumberField*>& fields, const NumberField* unfiltered);
    void KeyEvent(NumberField* field, const Keystroke& key, const NumberField* unfiltered);
    void CopyPartner(const std::vector<NumberField*>& fields);
    void TakeFocus(NumberField* field);
    void UseMenu();
    void Draw();
    void Wipe();
    void ChooseColour();
    void Calculate();
    void OpenExercise(QAction* command, const Exercise& exercise);
    void WindowShown(QDialog* window);
    void ExerciseBurst(const Exercise& exercise);
    void CheckCalculations(QDialog* window);
    void CheckStep(const QString& before, const QString& after, int direction);
    QString LineMismatch() const;
    QString MarkerMismatch() const;

    // One event: does `act`, then checks everything; `judge` replaces the
    // check of the boxes that opened against the expected ones.
    void Step(const QString& what, const std::function<void()>& act, const Judge& judge = {});
    QString Problems() const;
    QStringList FieldTexts() const;
    void Fail(const QString& what, const QString& problems);

    std::uint64_t seed_;
    int events_;
    int done_ = 0;
    RandomInput input_;
    ModalWatch watch_;
    std::unique_ptr<ExplorerExpectation> explorer_;
    std::unique_ptr<IntersectionExpectation> intersection_;
    std::unique_ptr<LineExpectation> line_;
    std::unique_ptr<CalculationsExpectation> calculations_;
    std::optional<Exercise> opening_;          // the exercise window the menu is opening
    std::vector<std::pair<QPoint, QRgb>> ring_; // the marker's own pixels in its rectangle
    QObject listener_;              // owns the connections to the fields
    std::vector<Shown> expected_;   // the boxes the running event must open
    int notifications_ = 0;         // changes the running event made noticed
    QStringList recent_;            // the last events, for a failure report
    std::map<QString, int> opened_; // what opened, by caption and text
    QString failure_;
};

} // namespace kalvedo::soak
