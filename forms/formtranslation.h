// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef FORMTRANSLATION_H
#define FORMTRANSLATION_H

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

// uic would look the form's texts up under the form class name, MainWindowUi;
// they belong to the window's translation context instead. The build runs uic
// with --tr translateForm, so every translatable text of the form comes here.
inline QString translateForm(const char *sourceText, const char *disambiguation)
{
    return QCoreApplication::translate("MainWindow", sourceText, disambiguation);
}

#endif // FORMTRANSLATION_H
