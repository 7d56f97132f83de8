#include "platform/message_box.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

#include "core/fp.h"
#include "platform/application.h"

namespace kalvedo {

namespace {

// A message box that tells apart its own close box from its buttons.
class ConfirmBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool closedByCloseBox() const { return closedByCloseBox_; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        closedByCloseBox_ = true;
        QMessageBox::closeEvent(event);
    }

private:
    bool closedByCloseBox_ = false;
};

void ShowOkBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, ApplicationTitle(), text);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

void ShowMessage(const QString& text)
{
    ShowOkBox(QMessageBox::NoIcon, text);
}

int ConfirmYesNo(const QString& text)
{
    ConfirmBox box(QMessageBox::Question, QStringLiteral("Confirm"), text);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    if (box.closedByCloseBox())
        return mrCancel;
    return box.clickedButton() == yes ? mrYes : mrNo;
}

void ShowErrorReport(const FloatingPointFault& fault)
{
    ShowOkBox(QMessageBox::Critical, QString::fromUtf8(fault.what()) + QLatin1Char('.'));
}

} // namespace kalvedo
