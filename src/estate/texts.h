#pragma once

#include <QString>

// What the land and building windows say, and the titles of their grids.
namespace estate::text {

inline const QString fieldsMissing = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
inline const QString siteUseMissing = QStringLiteral("กรุณากรอกชื่อสถานที่");
inline const QString siteUseTaken = QStringLiteral("พบชื่อสถานที่ ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
inline const QString buildingUseTaken = QStringLiteral("มีสิ่งปลูกสร้างนี้อยู่ในพื้นที่นี้แล้ว ไม่สามารถทำรายการได้");
inline const QString documentNumberMissing = QStringLiteral("กรุณากรอกเลขที่หนังสืออ้างอิง");
// The refusal of a number held by another document.
inline QString documentNumberTaken(const QString& number)
{
    return QStringLiteral("พบเอกสารเลขที่ ") + number +
           QStringLiteral(" ในฐานข้อมูลไม่สวามารถทำรายการได้");
}
// A site, title document or building that is no longer there.
inline const QString noEntry = QStringLiteral("ไม่มีรายการ");
inline const QString deleteSiteQuestion = QStringLiteral("ต้องการลบรายการนี้ออกจากฐานข้อมูล");
inline QString deleteDocumentQuestion(const QString& number)
{
    return QStringLiteral("ต้องการลบเอกสารหมายเลข ") + number + QStringLiteral(" ออกจากฐานข้อมูล");
}

// grid titles
inline const QString useTitle = QStringLiteral("การใช้ประโยชน์");
inline const QString documentTitle = QStringLiteral("หนังสือสำคัญสำหรับที่ดิน");
inline const QString raiTitle = QStringLiteral("จำนวนไร่");
inline const QString nganTitle = QStringLiteral("จำนวนงาน");
inline const QString tarangwaTitle = QStringLiteral("จำนวนตารางวา");
inline const QString priceTitle = QStringLiteral("ราคาประเมิน");

} // namespace estate::text
