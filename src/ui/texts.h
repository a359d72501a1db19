#pragma once

#include <QString>

// What the window kit says to the user, in one place.
namespace ui::text {

// A statement the engine refused without saying why; shown in place of an empty box.
inline const QString statementRefused =
    QStringLiteral("ฐานข้อมูลไม่สามารถทำรายการนี้ได้ รายการนี้ยังไม่ได้บันทึก "
                   "กรุณาลองใหม่อีกครั้ง หากยังไม่ได้กรุณาแจ้งผู้ดูแลระบบ");

} // namespace ui::text
