// A long run of random events through the program's real windows: the main
// window with its fields, spinners, buttons, colours, calculations and exit
// question, and both exercise windows opened from its menu. After every
// event it checks what must always hold: every window shows what its field
// texts give by the exact reference (faults stopping the work where they
// happen), all four calculations, both ends of every line drawn, every change of a
// text was noticed, exactly the expected message boxes opened and each
// closed when answered, the colour is the chosen one, lines are drawn and
// wiped, and the program still runs.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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
    // How many windows and boxes of each kind opened, for the log.
    QString Summary() const;

private:
    using Judge = std::function<QString(const std::vector<Shown>&)>;

    void MainWindowEvent();
    void FieldEvent(const std::vector<NumberField*>& fields, const NumberField* unfiltered);
    void Draw();
    void Wipe();
    void ChooseColour();
    void Calculate();
    void AskToExit();
    void OpenExercise(QAction* command, QDialog* window, QPushButton* close,
                      const std::vector<NumberField*>& fields, const NumberField* unfiltered);
    void CheckCalculations(QDialog* window);
    void CheckStep(const QString& before, const QString& after, int direction);
    QString LineMismatch() const;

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
    QObject listener_;              // owns the connections to the fields
    std::vector<Shown> expected_;   // the boxes the running event must open
    int notifications_ = 0;         // changes the running event made noticed
    QStringList recent_;            // the last events, for a failure report
    std::map<QString, int> opened_; // what opened, by caption and text
    QString failure_;
};

} // namespace kalvedo::soak
