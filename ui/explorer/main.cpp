#include <QApplication>

#include "ui/explorer/startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kalvedo::CreateForms();
    const int code = app.exec();
    kalvedo::DestroyForms();
    return code;
}
