#pragma once

#include <QString>

// What the materials windows say to the user, in one place.
namespace materials::text {

inline const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
inline const QString noMaterial = QStringLiteral("ไม่พบวัสดุจากเลขที่ที่ระบุ");
inline const QString noCompany = QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ");

// the staged lines of a receipt or an issue
inline const QString removeLineQuestion = QStringLiteral("ต้องการลบ รายการวัสดุนี้ ออกจากใบรายการ");
inline const QString removeLinesFirst = QStringLiteral("กรุณาทำการลบรายการวัสดุก่อนทำการยกเลิก");

// the new receipt
inline const QString receiptIdPresent = QStringLiteral("พบเลขที่ใบรับวัสดุที่ระบุในฐานข้อมูล กรุณาตรวจสอบ");
inline const QString cancelReceiptQuestion =
    QStringLiteral("ต้องการยกเลิก รายการวัสดุนี้ ออกจากใบรายการ");
inline const QString addMaterials = QStringLiteral("กรุณาเพิ่มรายการวัสดุ");

// grid column titles
inline const QString materialTitle = QStringLiteral("วัสดุ");
inline const QString quantityTitle = QStringLiteral("จำนวน");
inline const QString unitPriceTitle = QStringLiteral("ราคาต่อหน่วย");
inline const QString totalPriceTitle = QStringLiteral("ราคารวม");

} // namespace materials::text
