/*
 * Holds the text the durable goods windows show, messages and grid column titles, as inline
 * constants, so each is one object across every file that includes it. Windows name a constant
 * rather than spelling out its text. Two take values: dueTooLate has one %1 placeholder, which
 * NewLoan::headerValid fills with the office's longest loan in days, and returnDamagedQuestion
 * builds its question from an item's number and name.
 */
#pragma once

#include <QString>
#include <QStringList>

// What the durable goods windows say to the user, in one place.
namespace durables::text {

// ReceiptItem::stage shows this when the serial number or count box is blank, and NewLoan gives it
// to its window base as the fill-all message.
inline const QString fillAll = QStringLiteral("กรุณากรอกข้อมูลให้ครบถ้วน");
inline const QString chooseToPrint = QStringLiteral("กรุณาเลือกรายการที่ต้องการพิมพ์");

// models and items
inline const QString modelNotFound = QStringLiteral("ไม่พบรายการครุภัณฑ์ จากSerial Number ที่ระบุ");
// NewLoan::stageLine shows this when the typed number matches no item.
inline const QString itemNotFound = QStringLiteral("ไม่พบครุภัณฑ์ จากหมายเลขที่ระบุ");
inline const QString serialTaken =
    QStringLiteral("พบ Serial Number ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
// ReceiptItem::stage shows this when the store refuses the staging, after the refused pieces are
// rolled back.
inline const QString itemNumberTaken =
    QStringLiteral("พบครุภัณฑ์เลขที่ที่ระบุ ในฐานข้อมูล ไม่สามารถทำรายการได้");
inline const QString chooseGroup = QStringLiteral("กรุณาเลือกกลุ่มวัสดุ");
inline const QString chooseType = QStringLiteral("กรุณาเลือกประเภทวัสดุ");
inline const QString chooseItem = QStringLiteral("กรุณาเลือกครุภัณฑ์ที่ต้องการ");
inline const QString renumberCaption = QStringLiteral("แก้ไขเลขที่ครุภัณฑ์");
inline const QString renumberPrompt = QStringLiteral("เลขที่ครุภัณฑ์");
// the names of the item statuses, in the order of their values 1 to 4
inline const QStringList statusNames{QStringLiteral("ว่าง"), QStringLiteral("ถูกยืมออก"),
                                     QStringLiteral("ชำรุด"), QStringLiteral("ส่งซ่อม")};

// the asset register's data of groups, types and items
inline const QString chooseDurableGroup = QStringLiteral("กรุณาเลือกกลุ่มครุภัณฑ์");
inline const QString durableGroupGone = QStringLiteral("ไม่พบกลุ่มครุภัณฑ์ที่เลือก");
inline const QString durableTypeGone = QStringLiteral("ไม่พบประเภทครุภัณฑ์ที่เลือก");
inline const QString assetCodeRefused =
    QStringLiteral("รหัสกลุ่มและรหัสประเภทครุภัณฑ์ต้องเป็นตัวอักษรหรือตัวเลขเท่านั้น กรุณาตรวจสอบ");
inline const QString lifeRefused =
    QStringLiteral("อายุการใช้งานต้องเป็นจำนวนปีเต็ม ตั้งแต่ 1 ถึง 100 ปี กรุณาตรวจสอบ");
inline const QString acquisitionIncomplete =
    QStringLiteral("กรุณากรอกราคาทุนและวันที่ได้มาให้ครบทั้งสองช่อง หรือเว้นว่างทั้งสองช่อง");
inline const QString acquisitionDateRefused =
    QStringLiteral("วันที่ได้มาไม่ถูกต้อง กรุณากรอกเป็น วัน/เดือน/ปี พ.ศ. เช่น 9/10/2562 "
                   "และต้องไม่หลังวันนี้");
inline const QString assetTitle = QStringLiteral("รหัสครุภัณฑ์");

// the durable receipt
inline const QString receiptIdPresent =
    QStringLiteral("พบเลขที่ใบรับครุภัณฑ์ที่ระบุ ในฐานข้อมูล ไม่สามารถทำรายการได้");
inline const QString noCompany = QStringLiteral("ไม่พบรายชื่อบริษัทจากเลขที่ที่ระบุ ไม่สามารถทรายการได้");
inline const QString removeReceiptLineQuestion = QStringLiteral("ต้องการลบรายการนี้ออกจากใบรายการ");
inline const QString cancelReceiptQuestion = QStringLiteral("ต้องการยกเลิกรายการครุภัณฑ์นี้");

// the loan
inline const QString noItemNumber = QStringLiteral("กรุณากรอกเลขที่ครุภัณฑ์");
// NewLoan::stageLine shows this both when the item it read is not Free and when lending that item
// then fails.
inline const QString notLendable = QStringLiteral("ครุภัณฑ์นี้ไม่อยู่ในสถานะที่สามารถให้ยืมได้ กรุณาตรวจสอบ");
inline const QString removeLoanLineQuestion =
    QStringLiteral("ต้องการลบ รายการครุภัณฑ์นี้ ออกจากใบรายการ");
// NewLoan passes this to its window base as the message for a loan number already stored.
inline const QString loanIdPresent =
    QStringLiteral("พบเลขที่ใบยืมครุภัณฑ์ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้");
// NewLoan::partiesFound checks department, borrower and approver in that order, and shows only the
// message for the first one not found.
inline const QString noDepartment =
    QStringLiteral("ไม่พบรายชื่อหน่วยงานจากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
inline const QString noBorrower = QStringLiteral("ไม่พบรายชื่อเข้าหน้าที่่จากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
inline const QString noApprover = QStringLiteral("ไม่รายชื่อเจ้าหน้าที่พัสดุจากเลขที่ที่ระบุ ไม่สามารถทำรายการได้");
inline const QString returnQuestion = QStringLiteral("ต้องการทำรายการคืนครุภัณฑ์นี้");
inline const QString cancelReturnQuestion = QStringLiteral("ต้องการยกเลิกการทำรายการคืนครุภัณฑ์นี้");
// the item's number, then its name
inline QString returnDamagedQuestion(const QString& durid, const QString& name)
{
    // QString::arg with two strings fills %1 with the number and %2 with the bracketed name:
    // number "A1" with name "Desk" gives "A1 (Desk)", and an empty name gives just "A1".
    return QStringLiteral("ต้องการทำรายการคืนครุภัณฑ์ %1%2 ในสภาพชำรุด "
                          "ครุภัณฑ์จะอยู่ในสถานะ ชำรุด เพื่อแจ้งซ่อมต่อไป")
        .arg(durid, name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name));
}
// Shown when the due date falls before the loan date; a due date on the loan date itself passes.
inline const QString dueBeforeLoan = QStringLiteral("วันกำหนดคืนต้องไม่ก่อนวันที่ยืม กรุณาตรวจสอบ");
// the office's longest loan, in days
inline const QString dueTooLate =
    QStringLiteral("วันกำหนดคืนเกิน %1 วันนับจากวันที่ยืม ซึ่งเป็นระยะเวลายืมนานที่สุดที่หน่วยงานกำหนด "
                   "กรุณาตรวจสอบ");

// grid column titles
inline const QString serialTitle = QStringLiteral("Serial Number");
// NewLoan's line grid shows this title over durname and itemNumberTitle over durid, each column 30
// wide.
inline const QString durableTitle = QStringLiteral("ครุภัณฑ์");
inline const QString itemNumberTitle = QStringLiteral("เลขที่ครุภัณฑ์");
inline const QString statusTitle = QStringLiteral("สถานะ");
inline const QString priceTitle = QStringLiteral("ราคา");
inline const QString warrantyEndTitle = QStringLiteral("วันสิ้นสุดการรับประกัน");
inline const QString receiptIdTitle = QStringLiteral("เลขที่ใบรับครุภัณฑ์");
inline const QString receiptDateTitle = QStringLiteral("วันที่รับ");
inline const QString contractTitle = QStringLiteral("เลขที่ใบสัญญา");
inline const QString loanIdTitle = QStringLiteral("เลขที่ใบยืมครุภัณฑ์");
inline const QString loanDateTitle = QStringLiteral("วันที่ยืม");
inline const QString dueDateTitle = QStringLiteral("กำหนดคืน");
inline const QString loanStatusTitle = QStringLiteral("สถานะการยืม");

} // namespace durables::text
