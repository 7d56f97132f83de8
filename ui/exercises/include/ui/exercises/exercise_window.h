// What the two exercise windows have in common: their look, the explanation
// box `Memo1` at the top, the result labels, the number fields with their
// spinners, the "Zapri" button, and one handler for every field's change.
// Each window creates its controls in its own order, with these calls.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <initializer_list>

#include "platform/controls/form.h"
#include "platform/controls/handler.h"
#include "ui/common/number_field.h"

class QPlainTextEdit;
class QPushButton;

namespace kalvedo {

class Label;
class UpDown;

class ExerciseWindow : public Form {
    Q_OBJECT
public:
    QPlainTextEdit* Memo1 = nullptr;

protected:
    // The window `name` with the caption `caption`: 370 × 351, blue ground,
    // MS Sans Serif 11 px bold yellow; centred on the desktop at the first
    // showing.
    ExerciseWindow(const QString& name, const QString& caption, QWidget* parent);

    // `Memo1` across the top holding `lines`: an ordinary editable text box
    // in the system's colours that wraps between words, with no scroll bars;
    // Tab moves on to the next control.
    void AddExplanation(const QStringList& lines);

    // A label of fixed size with its text centred, in Verdana bold; it shows
    // its name until the window first writes it.
    Label* AddCentredLabel(const QString& name, QRect bounds, int pixelSize, const QColor& text);

    // A number field holding "0" at `at` with its spinner `spinnerName`,
    // named `spokenName` for screen readers.
    NumberField* AddField(const QString& name, const QString& spinnerName, QPoint at, const QString& spokenName,
                          UpDown*& spinner);

    // "Zapri" at the foot of the window in black, ending the showing with
    // mrAbort. It is no default button: Enter in a field of the window
    // presses nothing.
    QPushButton* AddCloseButton(const QString& name);

    // Every change of any of `fields` runs the window's `handler`, which
    // reads them all.
    template <class Window>
    void OnEveryChange(std::initializer_list<NumberField*> fields, void (Window::*handler)())
    {
        for (NumberField* field : fields)
            connect(field, &NumberField::Changed, this, Guarded(static_cast<Window*>(this), handler));
    }
};

} // namespace kalvedo
