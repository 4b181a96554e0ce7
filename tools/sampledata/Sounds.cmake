# The spoken sounds of the decay chains: one WAV per stem and language in bin/Sons/, English
# "<stem>e.wav", French "<stem>f.wav", spoken by espeak-ng at build time. Included by
# tools/sampledata/CMakeLists.txt; sets VANTREL_SOUND_OUTPUTS to the files it builds (empty
# without espeak-ng: the program then beeps instead).

set(VANTREL_SOUND_OUTPUTS "")

# stem; English; French. The stems are those of the decay-code table (data/DecayTable.h), the
# two ends of a chain, the two opening sounds, and the bare stem "" of a decay without a sound
# of its own (an internal transition).
set(_vantrel_sounds
  # Decays
  bm      "beta minus"                                  "bêta moins"
  bmm     "double beta minus"                           "double bêta moins"
  nr      "beta minus, delayed neutron"                 "bêta moins, neutron retardé"
  dnr     "beta minus, two delayed neutrons"            "bêta moins, deux neutrons retardés"
  tnr     "beta minus, three delayed neutrons"          "bêta moins, trois neutrons retardés"
  fr      "beta delayed fission"                        "fission retardée"
  ar      "beta delayed alpha"                          "alpha retardé"
  bp      "beta plus"                                   "bêta plus"
  bpp     "double beta plus"                            "double bêta plus"
  pr      "beta plus, delayed proton"                   "bêta plus, proton retardé"
  dpr     "beta plus, two delayed protons"              "bêta plus, deux protons retardés"
  ec      "electron capture"                            "capture électronique"
  n       "neutron emission"                            "émission de neutron"
  dn      "two neutrons"                                "deux neutrons"
  tn      "three neutrons"                              "trois neutrons"
  qn      "four neutrons"                               "quatre neutrons"
  p       "proton emission"                             "émission de proton"
  dp      "two protons"                                 "deux protons"
  a       "alpha"                                       "alpha"
  c2      "carbon cluster emission"                     "émission de carbone"
  ne      "neon cluster emission"                       "émission de néon"
  # Ends of a chain
  nf      "spontaneous fission, end of the chain"       "fission spontanée, fin de la chaîne"
  nst     "stable nucleus, end of the chain"            "noyau stable, fin de la chaîne"
  # Openings of a chain
  nec     "the chain begins with an electron capture"   "la chaîne commence par une capture électronique"
  nemis   "decay chain"                                 "chaîne de désintégration"
  # A decay without a sound of its own
  ""      "isomeric transition"                         "transition isomérique"
)

find_program(VANTREL_ESPEAK_NG espeak-ng)
if(NOT VANTREL_ESPEAK_NG)
  message(WARNING "espeak-ng not found: the sample installation has no decay-chain sounds")
  return()
endif()

set(_sons ${CMAKE_BINARY_DIR}/bin/Sons)
set(_texts ${CMAKE_CURRENT_BINARY_DIR}/sound_texts)

list(LENGTH _vantrel_sounds _count)
math(EXPR _last "${_count} - 1")
foreach(_i RANGE 0 ${_last} 3)
  math(EXPR _en "${_i} + 1")
  math(EXPR _fr "${_i} + 2")
  list(GET _vantrel_sounds ${_i} _stem)
  foreach(_lang e f)
    if(_lang STREQUAL "e")
      list(GET _vantrel_sounds ${_en} _text)
      set(_voice en)
    else()
      list(GET _vantrel_sounds ${_fr} _text)
      set(_voice fr)
    endif()
    # The text goes through a UTF-8 file read with -b 1, not the command line, so the accents
    # reach espeak-ng whatever the shell and locale of the build; the file is rewritten only
    # when its text changes, which then rebuilds that sound alone.
    set(_text_file ${_texts}/${_stem}${_lang}.txt)
    file(CONFIGURE OUTPUT ${_text_file} CONTENT "${_text}\n" @ONLY)
    # espeak-ng exits with 0 even when it cannot write the WAV: it writes a temporary name that
    # the rename then requires, which also keeps a half-written file out of the installation.
    set(_wav ${_sons}/${_stem}${_lang}.wav)
    add_custom_command(
      OUTPUT ${_wav}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_sons}
      COMMAND ${VANTREL_ESPEAK_NG} -b 1 -v ${_voice} -f ${_text_file} -w ${_wav}.part
      COMMAND ${CMAKE_COMMAND} -E rename ${_wav}.part ${_wav}
      DEPENDS ${_text_file}
      COMMENT "Speaking Sons/${_stem}${_lang}.wav"
      VERBATIM)
    list(APPEND VANTREL_SOUND_OUTPUTS ${_wav})
  endforeach()
endforeach()
