#pragma once

#include <QChar>
#include <QString>

// What the repairs windows say to the user, in one place.
namespace repairs::text {

inline const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
inline const QString removeItemQuestion = QStringLiteral("ต้องการลบรายการครุภัณฑ์นี้ ออกจากใบรายการ");

// the new notice and its line window
// (the line window's own text has an extra letter, as the office has always seen it)
inline const QString fillLine = QStringLiteral("กรุณากรอกหข้อมูลให้ครบถ้วน");
inline const QString noItem = QStringLiteral("ไม่พบครุภัณฑ์จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
inline const QString notFree =
    QStringLiteral("ครุภัณฑ์หมายเลขนี้ไม่อยู่ในสถานะที่จะทำการแจ้งซ่อมได้ ไม่สามารถทำรายการได้");
// the tone mark stands before the vowel, as the office's text has it
inline const QString noticeIdPresent = QStringLiteral("พบหมายเลขใบแจ้งซ่อมท") + QChar(0x0E48) +
                                       QChar(0x0E35) +
                                       QStringLiteral("ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
inline const QString noStaff = QStringLiteral("ไม่พบรายชื่อเจ้าหน้าที่จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
inline const QString cancelNoticeQuestion = QStringLiteral("ต้องการยกเลิกการแจ้งซ่อมครุภัณฑ์");

// the new dispatch
inline const QString fillItemId = QStringLiteral("กรุณากรอกเลขที่ครุภัณฑ์");
inline const QString noDispatchItem =
    QStringLiteral("ไม่พบรายชื่อครุภัณฑ์จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
inline const QString notDamaged = QStringLiteral("สถานะของครุภัณฑ์ ไม่พร้อมที่จะทำการส่งซ่อมได้ กรุณาตรวจสอบ");
inline const QString reportFirst =
    QStringLiteral("ครุภัณฑ์นี้ถูกคืนในสภาพชำรุด กรุณาแจ้งซ่อมก่อนทำรายการส่งซ่อม");
inline const QString fillJob = QStringLiteral("กรุณากรอกรายละเอียดการซ่อม");
inline const QString removeJobQuestion = QStringLiteral("ต้องการลบรายการซ่อมครุภัณฑ์นี้");
inline const QString dispatchIdPresent =
    QStringLiteral("พบเลขที่ใบส่งซ่อม จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
inline const QString noDepartment =
    QStringLiteral("ไม่พบรายชื่อหน่วยงาน จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
inline const QString noCompany = QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ");

// the return
inline const QString fillPrice = QStringLiteral("กรุณากรอกราคาซ่อมค่อรายการ");

// grid column titles
inline const QString itemIdTitle = QStringLiteral("เลขที่ครุภัณฑ์");
inline const QString durableTitle = QStringLiteral("ครุภัณฑ์");
inline const QString faultTitle = QStringLiteral("อาการเสีย");
inline const QString noticeIdTitle = QStringLiteral("เลขที่ใบแจ้งซ่อม");
inline const QString noticeDateTitle = QStringLiteral("วันที่แจ้ง");
inline const QString dispatchIdTitle = QStringLiteral("เลขที่ใบส่งซ่อม");
inline const QString dispatchDateTitle = QStringLiteral("วันที่ส่งซ่อม");
inline const QString repairPriceTitle = QStringLiteral("ราคาซ่อม");
inline const QString jobTitle = QStringLiteral("รายการซ่อม");
inline const QString jobPriceTitle = QStringLiteral("ราคาซ่อมต่อรายการ");
// the new dispatch's job grid is titled with its field's name
inline const QString jobFieldTitle = QStringLiteral("RepairDescription");

} // namespace repairs::text
