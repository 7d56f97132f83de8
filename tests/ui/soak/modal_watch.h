// Watches every window that opens modally while it lives. A message box is
// written down and answered at once from inside its modal loop, in one of the
// ways a pupil answers it; any other window is handed to the driver, which
// must close it.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace kalvedo::soak {

// A modal window as it opened: a message box with its caption, text and
// icon, or another window with its object name.
struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool operator==(const Shown&) const = default;
};

QString Describe(const Shown& shown);

class ModalWatch : public QObject {
    Q_OBJECT
public:
    // How to answer a box: `pick(n)` gives a number from 0 to n - 1.
    explicit ModalWatch(std::function<int(int)> pick);
    ~ModalWatch() override;

    // Called, inside its modal loop, for every modal window that is not a
    // message box; it must close that window.
    void SetWindowHandler(std::function<void(QDialog*)> handler) { windowHandler_ = std::move(handler); }

    // What opened since the last call, in order.
    std::vector<Shown> Take();
    // What went wrong answering: a box that did not close when answered.
    QString Trouble() const { return trouble_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QMessageBox* box);

    std::function<int(int)> pick_;
    std::function<void(QDialog*)> windowHandler_;
    std::vector<Shown> shown_;
    QString trouble_;
};

} // namespace kalvedo::soak
