#pragma once

#include <QString>

// What the window kit says to the user, in one place.
namespace ui::text {

// A statement the engine refused without saying why; shown in place of an empty box.
inline const QString statementRefused =
    QStringLiteral("ฐานข้อมูลไม่สามารถทำรายการนี้ได้ รายการนี้ยังไม่ได้บันทึก "
                   "กรุณาลองใหม่อีกครั้ง หากยังไม่ได้กรุณาแจ้งผู้ดูแลระบบ");

// The database file refused a write for a reason of its disk or folder; the engine's own
// words follow, for the administrator.
inline const QString diskFull = QStringLiteral("บันทึกไม่สำเร็จ เนื่องจากพื้นที่ในดิสก์ของฐานข้อมูลเต็ม "
                                               "กรุณาลบแฟ้มที่ไม่ใช้ออกจากดิสก์นั้น แล้วทำรายการอีกครั้ง");
inline const QString databaseReadOnly =
    QStringLiteral("บันทึกไม่สำเร็จ เนื่องจากแฟ้มฐานข้อมูลหรือโฟลเดอร์ของแฟ้มบันทึกไม่ได้ (อ่านได้อย่างเดียว) "
                   "กรุณาให้ผู้ดูแลระบบกำหนดสิทธิ์ให้บันทึกได้ แล้วทำรายการอีกครั้ง");
inline const QString databaseUnreachable =
    QStringLiteral("อ่านหรือเขียนแฟ้มฐานข้อมูลไม่ได้ (แฟ้มอาจถูกย้าย ลบ หรือผู้ใช้ไม่มีสิทธิ์) "
                   "กรุณาให้ผู้ดูแลระบบตรวจสอบแฟ้มและโฟลเดอร์ของฐานข้อมูล แล้วทำรายการอีกครั้ง");
inline const QString details = QStringLiteral("รายละเอียดสำหรับผู้ดูแลระบบ: %1");

} // namespace ui::text
