#pragma once

#include <QString>

// What the main window's follow-ups and the backup and restore windows say to the user, in
// one place. A failure says what
// happened and what to do; the system's or the engine's own words follow it for the
// administrator.
namespace app::text {

// the main window's follow-ups, each with its count
inline const QString overdueCount = QStringLiteral("ครุภัณฑ์ค้างคืน %1 รายการ");
inline const QString lowCount = QStringLiteral("วัสดุถึงเกณฑ์ต่ำสุด %1 รายการ");
// the count, then the office's days at the repairer
inline const QString lateRepairCount = QStringLiteral("ครุภัณฑ์ส่งซ่อมเกิน %2 วัน %1 รายการ");
inline const QString inspectionCount = QStringLiteral("ตรวจสอบพัสดุประจำปี เหลือ %1 รายการ");

// what could not be done, the first line of a failure
inline const QString backupFailed = QStringLiteral("การสำรองข้อมูลไม่สำเร็จ");
inline const QString restoreFailed = QStringLiteral("การเรียกคืนข้อมูลไม่สำเร็จ");

// why; each is followed by what to do, which differs between a folder the user chose and
// the folder of the database
inline const QString folderGone = QStringLiteral("ไม่พบโฟลเดอร์ %1 (อาจถูกลบ ย้าย หรือถอดดิสก์ออกไปแล้ว)");
inline const QString folderReadOnly =
    QStringLiteral("โฟลเดอร์ %1 เปิดให้อ่านได้อย่างเดียว หรือผู้ใช้ไม่มีสิทธิ์บันทึกลงในโฟลเดอร์นี้");
// %2 the room needed, in megabytes
inline const QString diskFull =
    QStringLiteral("เนื้อที่ว่างในดิสก์ของโฟลเดอร์ %1 ไม่พอ ต้องการอย่างน้อย %2 เมกะไบต์");
inline const QString writeFailed =
    QStringLiteral("เขียนแฟ้มลงในโฟลเดอร์ %1 ไม่สำเร็จ ดิสก์อาจเต็ม ชำรุด หรือรับแฟ้มขนาดนี้ไม่ได้");
inline const QString copyFailed =
    QStringLiteral("คัดลอกแฟ้ม %1 ไปยังโฟลเดอร์ %2 ไม่สำเร็จ แฟ้มหรือดิสก์อาจชำรุด หรือดิสก์อาจเต็ม");
inline const QString fileGone = QStringLiteral("ไม่พบแฟ้ม %1 (อาจถูกลบหรือย้ายไปแล้ว) กรุณาเลือกแฟ้มอีกครั้ง");
inline const QString fileUnreadable =
    QStringLiteral("ผู้ใช้ไม่มีสิทธิ์อ่านแฟ้ม %1 กรุณาให้ผู้ดูแลระบบกำหนดสิทธิ์ให้อ่านได้ "
                   "หรือคัดลอกแฟ้มไปไว้ในโฟลเดอร์อื่นก่อน");

// what to do, in a folder the user chose
inline const QString chooseAnotherFolder = QStringLiteral("กรุณาเลือกโฟลเดอร์อื่น");
inline const QString chooseOrAskForRights =
    QStringLiteral("กรุณาเลือกโฟลเดอร์อื่น หรือให้ผู้ดูแลระบบกำหนดสิทธิ์ให้บันทึกได้");
inline const QString freeRoomOrChoose =
    QStringLiteral("กรุณาลบแฟ้มที่ไม่ใช้ออก หรือเลือกดิสก์อื่น แล้วลองใหม่อีกครั้ง");
inline const QString checkDiskOrChoose =
    QStringLiteral("กรุณาตรวจสอบดิสก์ หรือเลือกโฟลเดอร์อื่น แล้วลองใหม่อีกครั้ง");
// what to do, in the folder of the database
inline const QString askAdministrator =
    QStringLiteral("กรุณาให้ผู้ดูแลระบบตรวจสอบโฟลเดอร์ของฐานข้อมูล แล้วลองใหม่อีกครั้ง");
inline const QString askForRights = QStringLiteral("กรุณาให้ผู้ดูแลระบบกำหนดสิทธิ์ให้บันทึกได้ แล้วลองใหม่อีกครั้ง");
inline const QString freeRoom = QStringLiteral("กรุณาลบแฟ้มที่ไม่ใช้ออกจากดิสก์นั้น แล้วลองใหม่อีกครั้ง");
inline const QString checkDisk = QStringLiteral("กรุณาตรวจสอบดิสก์ แล้วลองใหม่อีกครั้ง");

// the engine's or the system's words, after the Thai text
inline const QString details = QStringLiteral("รายละเอียดสำหรับผู้ดูแลระบบ: %1");

} // namespace app::text
