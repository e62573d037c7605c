// SPDX-License-Identifier: MIT
#include "ui/strips/jpeg_image.h"

#include <QPainter>
#include <csetjmp>
#include <cstdio>
#include <string>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "ui/strips/graphic_errors.h"

namespace tessaline {

namespace {

long long s_decodeCount = 0;

// Caps libjpeg's whole-picture buffers (progressive and multi-scan data, the
// two-pass colour quantiser); with no backing store, more is a libjpeg error.
constexpr long kMaxDecoderMemory = 64L * 1024 * 1024;

// libjpeg's error manager, extended with the place to return to. libjpeg sees
// only the first member.
struct ErrorManager {
    enum class Failure { None, Libjpeg, TooManyScans };

    jpeg_error_mgr pub;
    std::jmp_buf jump;
    Failure failure = Failure::None;
    int messageCode = 0;
};

[[noreturn]] void errorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    err->failure = ErrorManager::Failure::Libjpeg;
    err->messageCode = cinfo->err->msg_code;
    std::longjmp(err->jump, 1);
}

// Warnings (truncated or damaged data, which libjpeg pads) are dropped.
void emitMessage(j_common_ptr, int) {}
void outputMessage(j_common_ptr) {}

void limitScans(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= TJPEGImage::kMaxScans) {
        return;
    }
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    err->failure = ErrorManager::Failure::TooManyScans;
    std::longjmp(err->jump, 1);
}

void checkFrameSize(unsigned long long width, unsigned long long height) {
    if (width * height > static_cast<unsigned long long>(TJPEGImage::kMaxPixels)) {
        throw EInvalidGraphic("JPEG picture of " + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels is too large (at most " +
                              std::to_string(TJPEGImage::kMaxPixels) + " pixels)");
    }
}

// One libjpeg decompression over a picture's bytes. libjpeg ends a fatal error
// by calling error_exit, which must not return: each group of libjpeg calls
// runs through guarded(), which longjmps back out of libjpeg and throws from
// there. No C++ object lives in the frames that the jump skips.
class Decompressor {
public:
    // The error handler comes first: libjpeg reports through it from step 1 on.
    Decompressor() {
        m_cinfo.err = jpeg_std_error(&m_err.pub);
        m_err.pub.error_exit = errorExit;
        m_err.pub.emit_message = emitMessage;
        m_err.pub.output_message = outputMessage;
        m_progress.progress_monitor = limitScans;
    }
    // Step 8: release the decompression object, on every way out.
    ~Decompressor() { jpeg_destroy_decompress(&m_cinfo); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    template <class Steps>
    void guarded(Steps&& steps) {
        if (setjmp(m_err.jump) == 0) {
            steps(&m_cinfo);
            return;
        }
        if (m_err.failure == ErrorManager::Failure::TooManyScans) {
            throw EInvalidGraphic("JPEG data has more than " +
                                  std::to_string(TJPEGImage::kMaxScans) + " scans");
        }
        throw EJPEG(m_err.messageCode);
    }

    // Steps 1 to 3: the decompression object, its source in memory, and the
    // picture's parameters from its headers.
    void readHeader(const QByteArray& data) {
        jpeg_progress_mgr* progress = &m_progress;
        guarded([&data, progress](j_decompress_ptr cinfo) {
            // Step 1: allocate and initialise the decompression object.
            jpeg_create_decompress(cinfo);
            cinfo->mem->max_memory_to_use = kMaxDecoderMemory;
            cinfo->progress = progress;
            // Step 2: specify the data source.
            jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                         static_cast<unsigned long>(data.size()));
            // Step 3: read the parameters with jpeg_read_header().
            jpeg_read_header(cinfo, TRUE);
        });
    }

    jpeg_decompress_struct& info() { return m_cinfo; }

private:
    jpeg_decompress_struct m_cinfo{};
    ErrorManager m_err{};
    jpeg_progress_mgr m_progress{};
};

}  // namespace

long long TJPEGImage::decodeCount() {
    return s_decodeCount;
}

void TJPEGImage::readData(RecordReader& reader) {
    const std::uint32_t length = reader.readUInt32();
    if (length > static_cast<std::uint64_t>(reader.remaining())) {
        throw EInvalidGraphic("JPEG data of " + std::to_string(length) +
                              " bytes runs past the end of its picture record (" +
                              std::to_string(reader.remaining()) + " bytes left)");
    }
    loadFromJfif(reader.readBytes(length).toByteArray());
}

void TJPEGImage::loadFromJfif(const QByteArray& jfif) {
    Decompressor decompressor;
    decompressor.readHeader(jfif);
    const jpeg_decompress_struct& info = decompressor.info();
    checkFrameSize(info.image_width, info.image_height);

    m_data = jfif;
    m_width = static_cast<int>(info.image_width);
    m_height = static_cast<int>(info.image_height);
    m_loaded = true;
    m_decodeTried = false;
    m_bitmap = QImage();
}

const QImage& TJPEGImage::bitmap(int displayDepth) {
    if (m_loaded && !m_decodeTried) {
        m_decodeTried = true;
        ++s_decodeCount;
        m_bitmap = decode(displayDepth);
    }
    return m_bitmap;
}

void TJPEGImage::draw(QPainter& painter, const QPoint& topLeft, int displayDepth) {
    const QImage& image = bitmap(displayDepth);
    if (!image.isNull()) painter.drawImage(topLeft, image);
}

// libjpeg's decompression steps, numbered as in its own example (example.c).
QImage TJPEGImage::decode(int displayDepth) const {
    Decompressor decompressor;
    decompressor.readHeader(m_data);  // steps 1 to 3
    const bool palette = displayDepth <= kPaletteDepth;
    // Step 4: set the parameters for decompression.
    decompressor.guarded([palette](j_decompress_ptr cinfo) {
        cinfo->scale_num = 1;
        cinfo->scale_denom = 1;
        cinfo->out_color_space = JCS_RGB;
        cinfo->do_block_smoothing = TRUE;
        cinfo->dct_method = JDCT_ISLOW;
        if (palette) {
            // Two-pass quantisation and Floyd-Steinberg dithering are libjpeg's defaults.
            cinfo->quantize_colors = TRUE;
            cinfo->desired_number_of_colors = kPaletteColors;
        }
        jpeg_calc_output_dimensions(cinfo);
    });
    const jpeg_decompress_struct& info = decompressor.info();
    checkFrameSize(info.output_width, info.output_height);

    QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 palette ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (image.isNull()) throw EInvalidGraphic("no memory for the decoded JPEG picture");
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();

    // Step 5: start the decompressor.
    decompressor.guarded([](j_decompress_ptr cinfo) { jpeg_start_decompress(cinfo); });
    const int components = palette ? 1 : 3;
    if (info.output_components != components ||
        info.output_width != static_cast<JDIMENSION>(image.width()) ||
        info.output_height != static_cast<JDIMENSION>(image.height())) {
        throw EInvalidGraphic("JPEG decoder's output differs from its announced size");
    }
    // Step 6: read the scanlines, one row at a time, straight into the image.
    decompressor.guarded([bits, stride](j_decompress_ptr cinfo) {
        while (cinfo->output_scanline < cinfo->output_height) {
            JSAMPROW row = bits + stride * cinfo->output_scanline;
            jpeg_read_scanlines(cinfo, &row, 1);
        }
    });
    if (palette) {
        // The colour map lives until jpeg_finish_decompress.
        QList<QRgb> colors;
        colors.reserve(info.actual_number_of_colors);
        for (int i = 0; i < info.actual_number_of_colors; ++i) {
            colors.append(qRgb(info.colormap[0][i], info.colormap[1][i], info.colormap[2][i]));
        }
        image.setColorTable(colors);
    }
    // Step 7: finish the decompression. Step 8 is the decompressor's destructor.
    decompressor.guarded([](j_decompress_ptr cinfo) { jpeg_finish_decompress(cinfo); });
    return image;
}

}  // namespace tessaline
