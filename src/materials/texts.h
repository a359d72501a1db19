/*
 * Gathers the texts the materials windows show the user as inline constants, so each one has a
 * single definition across every file that includes this header.
 */
#pragma once

#include <QString>

// What the materials windows say to the user, in one place.
namespace materials::text {

// The base shows fillAll for an incomplete header, and stageLine shows it for an empty item or
// quantity box.
inline const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
// NewReceipt::stageLine shows this when the item id finds no material.
inline const QString noMaterial = QStringLiteral("ไม่พบวัสดุจากเลขที่ที่ระบุ");
// NewReceipt::partiesFound shows this when the company id finds no company.
inline const QString noCompany = QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ");
// ReceiptList::printSlip shows this when no receipt is current.
inline const QString chooseToPrint = QStringLiteral("กรุณาเลือกรายการที่ต้องการพิมพ์");

// the catalogue and the new and edit material windows
inline const QString checkEntries = QStringLiteral("กรุณาตรวจสอบข้อมูลให้ถูกต้อง");
inline const QString entriesWrong = QStringLiteral("ข้อมูลไม่ถูกต้อง กรุณาตรวจสอบ");
inline const QString searchKeyMissing = QStringLiteral("ไม่สามารถสืบค้นได้ กรุณาระบุคำสำคัญที่ต้องการค้นหา");
inline const QString chooseMaterial = QStringLiteral("กรุณาเลือกวัสดุที่ต้องการ");
// NewMaterial::save shows this for a name already stored in the same group and type.
inline const QString materialPresent = QStringLiteral("พบวัสดุนี้ในฐานข้อมูล ไม่สามารถทำรายการได้");
// NewMaterial::save shows this when low is not below high, or when the name, the group or the type
// is missing.
inline const QString newMaterialWrong = QStringLiteral("ข้อมูลไม่ถูกต้อง ไม่สามารถทำรายการได้");
// a group, or a type, another program deleted under the new material
inline const QString chooseGroup = QStringLiteral("กรุณาเลือกกลุ่มวัสดุที่ต้องการ");
// chooseGroup and fillTypeName are not shown directly by the windows here; they are handed to
// MaterialStore::addMaterial.
inline const QString fillTypeName = QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ");

// the staged lines of a receipt or an issue
inline const QString removeLineQuestion = QStringLiteral("ต้องการลบ รายการวัสดุนี้ ออกจากใบรายการ");
// These two are given to DocumentWindow. stagedlines.cpp, inside namespace materials, uses the
// same-named constants from stagedlines.h instead.
inline const QString removeLinesFirst = QStringLiteral("กรุณาทำการลบรายการวัสดุก่อนทำการยกเลิก");

// the new receipt
inline const QString receiptIdPresent = QStringLiteral("พบเลขที่ใบรับวัสดุที่ระบุในฐานข้อมูล กรุณาตรวจสอบ");
// The receipt window gives this to DocumentWindow as its cancel question.
inline const QString cancelReceiptQuestion =
    QStringLiteral("ต้องการยกเลิก รายการวัสดุนี้ ออกจากใบรายการ");
// partiesFound shows this when a save finds no line staged.
inline const QString addMaterials = QStringLiteral("กรุณาเพิ่มรายการวัสดุ");

// the new issue
inline const QString issueIdPresent =
    QStringLiteral("พบเลขที่บเบิกวัสดุที่ระบุในฐานข้อมูลไม่สามารถทำรายการได้");
inline const QString tooFewToIssue = QStringLiteral("ไม่สามารถทำรายการเบิกได้ จำนวนวัสดุมีน้อยเกินไป");
inline const QString noDepartment = QStringLiteral("ไม่พบหน่วยงานจากเลขที่ที่ระบุ กรุณาตรวจสอบ");
inline const QString noStaff = QStringLiteral("ไม่พบเจ้าหน้าที่จากเลขที่ที่ระบุ กรุณาตรวจสอบ");

// grid column titles
inline const QString materialIdTitle = QStringLiteral("เลขที่วัสดุ");
// These titles head the grid columns built through setLinesGrid and setList.
inline const QString materialTitle = QStringLiteral("วัสดุ");
inline const QString onHandTitle = QStringLiteral("จำนวนคงเหลือ");
inline const QString quantityTitle = QStringLiteral("จำนวน");
inline const QString issuedQuantityTitle = QStringLiteral("จำนวนที่เบิก");
inline const QString unitPriceTitle = QStringLiteral("ราคาต่อหน่วย");
inline const QString totalPriceTitle = QStringLiteral("ราคารวม");
inline const QString receiptIdTitle = QStringLiteral("เลขที่ใบรับวัสดุ");
inline const QString receiptDateTitle = QStringLiteral("วันที่รับ");
inline const QString issueIdTitle = QStringLiteral("เลขที่ใบเบิกวัสดุ");
inline const QString issueDateTitle = QStringLiteral("วันที่เบิก");

} // namespace materials::text
