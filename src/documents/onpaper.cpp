// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "onpaper.h"

QString onPaper(QString html)
{
    html.replace(QChar(0x03bc), QStringLiteral("<span style=\"font-family:'Lato'\">μ</span>"));
    return html;
}
