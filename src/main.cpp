#include "ui/shell/start_up.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    return RunProgram(QApplication::arguments().mid(1));
}
