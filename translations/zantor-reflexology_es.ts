<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Visit us on the web at %1</source>
        <translation>Visítenos en %1</translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Reflexología v1.95</translation>
    </message>
    <message>
        <source>Zantor Reflexology is an educational tool which teaches you the basics of the reflexology and Shiatsu massage. Pick an ailment to see its reflex points on foot and hand charts, or pick a goal to learn a shiatsu self massage technique. Everything is built into the program, so it works without a network connection. The techniques support, but never replace, the advice of your doctor.</source>
        <translation>Zantor Reflexología es una herramienta educativa que le enseña las bases de la reflexología podal y del masaje shiatsu. Elija una dolencia para ver sus puntos reflejos en el pie y la mano, o un objetivo para aprender un automasaje shiatsu. Todo está incluido y funciona sin conexión. Las técnicas apoyan, pero nunca sustituyen, el consejo de su médico.</translation>
    </message>
    <message>
        <source>Visit us on the web</source>
        <translation>Visítenos en la web</translation>
    </message>
    <message>
        <source>Want to offer this software under your own name? Get a fully re-branded edition of Zantor Reflexology with your company&apos;s name, logo and web address.</source>
        <translation>¿Quiere ofrecer este programa con su propio nombre? Consiga una edición de Zantor Reflexología con el nombre, el logotipo y la web de su empresa.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Más detalles aquí.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>right sole</source>
        <translation>planta del pie derecho</translation>
    </message>
    <message>
        <source>left sole</source>
        <translation>planta del pie izquierdo</translation>
    </message>
    <message>
        <source>side of the foot</source>
        <translation>lateral del pie</translation>
    </message>
    <message>
        <source>hands</source>
        <translation>manos</translation>
    </message>
    <message>
        <source>Hand chart</source>
        <translation>Mapa de la mano</translation>
    </message>
    <message>
        <source>Foot chart, %1</source>
        <translation>Mapa del pie, %1</translation>
    </message>
    <message>
        <source>Lit</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Not lit</source>
        <translation>No resaltado</translation>
    </message>
    <message>
        <source>No reflex point is lit</source>
        <translation>Ningún punto reflejo está resaltado</translation>
    </message>
    <message>
        <source>Lit: %1</source>
        <translation>Resaltados: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reflexology points for %1</source>
        <translation>Puntos reflejos para %1</translation>
    </message>
    <message>
        <source>Shiatsu self massage for %1</source>
        <translation>Automasaje shiatsu para %1</translation>
    </message>
    <message>
        <source>%1, massage technique %2</source>
        <translation>%1, técnica de masaje %2</translation>
    </message>
    <message>
        <source>%1, massage technique</source>
        <translation>%1, técnica de masaje</translation>
    </message>
    <message>
        <source>%1, %2 circle</source>
        <translation>%1, círculo %2</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>dorado</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>caqui</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
</context>
<context>
    <name>Ailments</name>
    <message>
        <source>* Stomach and Duodenum</source>
        <translation>* Estómago y duodeno</translation>
    </message>
    <message>
        <source>* Appendix</source>
        <translation>* Apéndice</translation>
    </message>
    <message>
        <source>* Pancreas</source>
        <translation>* Páncreas</translation>
    </message>
    <message>
        <source>* Lymph areas</source>
        <translation>* Zonas linfáticas</translation>
    </message>
    <message>
        <source>* Small intestine</source>
        <translation>* Intestino delgado</translation>
    </message>
    <message>
        <source>* Colon areas</source>
        <translation>* Zonas del colon</translation>
    </message>
    <message>
        <source>* Rectum</source>
        <translation>* Recto</translation>
    </message>
    <message>
        <source>* Kidneys</source>
        <translation>* Riñones</translation>
    </message>
    <message>
        <source>*Gall bladder</source>
        <translation>*Vesícula biliar</translation>
    </message>
    <message>
        <source>* Uterus</source>
        <translation>* Útero</translation>
    </message>
    <message>
        <source>* Adrenal glands</source>
        <translation>* Glándulas suprarrenales</translation>
    </message>
    <message>
        <source>* Liver</source>
        <translation>* Hígado</translation>
    </message>
    <message>
        <source>* Nose - front and temporal areas</source>
        <translation>* Nariz - zonas frontal y temporales</translation>
    </message>
    <message>
        <source>* Lungs and Bronchi</source>
        <translation>* Pulmones y bronquios</translation>
    </message>
    <message>
        <source>* Parathyroid glands</source>
        <translation>* Glándulas paratiroides</translation>
    </message>
    <message>
        <source>* Gall bladder</source>
        <translation>* Vesícula biliar</translation>
    </message>
    <message>
        <source>* Spleen</source>
        <translation>* Bazo</translation>
    </message>
    <message>
        <source>* Tonsil</source>
        <translation>* Amígdala</translation>
    </message>
    <message>
        <source>* Head</source>
        <translation>* Cabeza</translation>
    </message>
    <message>
        <source>* Duodenum</source>
        <translation>* Duodeno</translation>
    </message>
    <message>
        <source>* Head - frontal</source>
        <translation>* Cabeza - zona frontal</translation>
    </message>
    <message>
        <source>* Temporal areas</source>
        <translation>* Zonas temporales</translation>
    </message>
    <message>
        <source>* Hip and lower back</source>
        <translation>* Cadera y zona lumbar</translation>
    </message>
    <message>
        <source>* Spine</source>
        <translation>* Columna vertebral</translation>
    </message>
    <message>
        <source>* Neck</source>
        <translation>* Cuello</translation>
    </message>
    <message>
        <source>* Sacral</source>
        <translation>* Sacro</translation>
    </message>
    <message>
        <source>* Ear</source>
        <translation>* Oído</translation>
    </message>
    <message>
        <source>* Bladder</source>
        <translation>* Vejiga</translation>
    </message>
    <message>
        <source>* Heart</source>
        <translation>* Corazón</translation>
    </message>
    <message>
        <source>* Eyes</source>
        <translation>* Ojos</translation>
    </message>
    <message>
        <source>* Ears</source>
        <translation>* Oídos</translation>
    </message>
    <message>
        <source>* Waist</source>
        <translation>* Cintura</translation>
    </message>
    <message>
        <source>* Ovaries</source>
        <translation>* Ovarios</translation>
    </message>
    <message>
        <source>* Testes</source>
        <translation>* Testículos</translation>
    </message>
    <message>
        <source>* Prostrate glands</source>
        <translation>* Próstata</translation>
    </message>
    <message>
        <source>* Shoulder</source>
        <translation>* Hombro</translation>
    </message>
    <message>
        <source>* Solar plexus</source>
        <translation>* Plexo solar</translation>
    </message>
    <message>
        <source>* Thyroid glands</source>
        <translation>* Tiroides</translation>
    </message>
    <message>
        <source>* Pituitary glands</source>
        <translation>* Hipófisis</translation>
    </message>
    <message>
        <source>ULCER</source>
        <translation>ÚLCERA</translation>
    </message>
    <message>
        <source>Digestive System</source>
        <translation>Sistema digestivo</translation>
    </message>
    <message>
        <source>FLATULANCE</source>
        <translation>FLATULENCIA</translation>
    </message>
    <message>
        <source>DIABETES</source>
        <translation>DIABETES</translation>
    </message>
    <message>
        <source>APENDICITIS</source>
        <translation>APENDICITIS</translation>
    </message>
    <message>
        <source>CONSTIPATION</source>
        <translation>ESTREÑIMIENTO</translation>
    </message>
    <message>
        <source>HEMORRHOIDS</source>
        <translation>HEMORROIDES</translation>
    </message>
    <message>
        <source>DIARRHEA</source>
        <translation>DIARREA</translation>
    </message>
    <message>
        <source>HERNIA</source>
        <translation>HERNIA</translation>
    </message>
    <message>
        <source>HAY FEVER</source>
        <translation>FIEBRE DEL HENO</translation>
    </message>
    <message>
        <source>Immune System</source>
        <translation>Sistema inmunitario</translation>
    </message>
    <message>
        <source>TUMOR/ CANCER</source>
        <translation>TUMOR/ CÁNCER</translation>
    </message>
    <message>
        <source>INFLAMATION</source>
        <translation>INFLAMACIÓN</translation>
    </message>
    <message>
        <source>ANXIETY</source>
        <translation>ANSIEDAD</translation>
    </message>
    <message>
        <source>Nervous System</source>
        <translation>Sistema nervioso</translation>
    </message>
    <message>
        <source>EPILEPSY</source>
        <translation>EPILEPSIA</translation>
    </message>
    <message>
        <source>MIGRAINE</source>
        <translation>MIGRAÑA</translation>
    </message>
    <message>
        <source>INSOMNIA</source>
        <translation>INSOMNIO</translation>
    </message>
    <message>
        <source>BACKACHE</source>
        <translation>DOLOR DE ESPALDA</translation>
    </message>
    <message>
        <source>NECK PAIN</source>
        <translation>DOLOR DE CUELLO</translation>
    </message>
    <message>
        <source>ANEMIA</source>
        <translation>ANEMIA</translation>
    </message>
    <message>
        <source>Circulatory System</source>
        <translation>Sistema circulatorio</translation>
    </message>
    <message>
        <source>HYPERTENSION</source>
        <translation>HIPERTENSIÓN</translation>
    </message>
    <message>
        <source>SWOLLEN LYMPH GLANDS</source>
        <translation>GANGLIOS INFLAMADOS</translation>
    </message>
    <message>
        <source>HEART PROBLEMS</source>
        <translation>PROBLEMAS CARDÍACOS</translation>
    </message>
    <message>
        <source>IRON DEFFICIENCY</source>
        <translation>FALTA DE HIERRO</translation>
    </message>
    <message>
        <source>BLOOD CIRCULATION PROBLEMS</source>
        <translation>PROBLEMAS DE CIRCULACIÓN</translation>
    </message>
    <message>
        <source>EARACHE</source>
        <translation>DOLOR DE OÍDO</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>FEMALE DISORDERS</source>
        <translation>TRASTORNOS FEMENINOS</translation>
    </message>
    <message>
        <source>FROZEN SHOULDER</source>
        <translation>HOMBRO CONGELADO</translation>
    </message>
    <message>
        <source>HICCOUGH</source>
        <translation>HIPO</translation>
    </message>
    <message>
        <source>HIGH BP</source>
        <translation>PRESIÓN ALTA</translation>
    </message>
    <message>
        <source>GROWTH</source>
        <translation>CRECIMIENTO</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Reflexología v1.95</translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>inner side</source>
        <translation>lado interno</translation>
    </message>
    <message>
        <source>outer side</source>
        <translation>lado externo</translation>
    </message>
</context>
<context>
    <name>ChartPointCard</name>
    <message>
        <source>Reflex point</source>
        <translation>Punto reflejo</translation>
    </message>
    <message>
        <source>Its ailments:</source>
        <translation>Sus dolencias:</translation>
    </message>
    <message>
        <source>Ailments that use this point</source>
        <translation>Dolencias que usan este punto</translation>
    </message>
</context>
<context>
    <name>ChartZoomWindow</name>
    <message>
        <source>Chart</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Zoom with Ctrl and the wheel or Ctrl+plus and Ctrl+minus, fit with Ctrl+0, move with the arrow keys or by dragging</source>
        <translation>Amplíe con Ctrl y la rueda o con Ctrl+más y Ctrl+menos, ajuste con Ctrl+0, desplace con las flechas o arrastrando</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;justar a la ventana</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Reflex Points</source>
        <translation>&amp;Puntos reflejos</translation>
    </message>
    <message>
        <source>Reflex Points</source>
        <translation>Puntos reflejos</translation>
    </message>
</context>
<context>
    <name>FarewellAppeals</name>
    <message>
        <source>Please visit our discussion board regularly and tell us what you think. Your ideas and questions help us keep Zantor Reflexology free and up to date.</source>
        <translation>Visite con regularidad nuestro foro de debate y díganos qué opina. Sus ideas y preguntas nos ayudan a mantener Zantor Reflexología gratuito y al día.</translation>
    </message>
    <message>
        <source>Enjoyed Zantor Reflexology? Drop by our discussion board now and then to share your experience and help other users. Every visit helps us maintain this software.</source>
        <translation>¿Le gusta Zantor Reflexología? Pase de vez en cuando por nuestro foro de debate para compartir su experiencia y ayudar a otros usuarios. Cada visita nos ayuda a mantener este programa.</translation>
    </message>
    <message>
        <source>Our discussion board is where Zantor Reflexology grows. Visit it regularly, ask questions and suggest improvements, so that we can keep the software maintained.</source>
        <translation>Zantor Reflexología crece en nuestro foro de debate. Visítelo con regularidad, haga preguntas y proponga mejoras, para que podamos mantener el programa.</translation>
    </message>
    <message>
        <source>Zantor Reflexology stays free thanks to users like you. Take part in our discussion board regularly: your feedback keeps the software alive and maintained.</source>
        <translation>Zantor Reflexología sigue siendo gratuito gracias a usuarios como usted. Participe con regularidad en nuestro foro de debate: sus comentarios mantienen vivo el programa.</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Introduzca dos direcciones de correo distintas</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Introduzca una dirección de correo válida</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Introduzca su nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Introduzca su correo electrónico</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Introduzca su mensaje</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Introduzca el nombre de su amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Introduzca el correo electrónico de su amigo</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Una dirección de correo no puede contener espacios</translation>
    </message>
    <message numerus="yes">
        <source>This box takes at most %n characters.</source>
        <translation>
            <numerusform>Este campo admite como máximo %n carácter.</numerusform>
            <numerusform>Este campo admite como máximo %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your web browser could not be started, so the referral was not sent.</source>
        <translation>No se pudo iniciar su navegador web, así que la recomendación no se envió.</translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Reflexología v1.95</translation>
    </message>
    <message>
        <source>Yes, take me to the Zantor discussion board now</source>
        <translation>Sí, llévenme ahora al foro de Zantor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recomendar a un amigo</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Su correo electrónico</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre del amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo del amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recomendar ahora</translation>
    </message>
    <message>
        <source>Your Message
</source>
        <translation>Su mensaje
</translation>
    </message>
    <message>
        <source>Download Quillfen Softwares</source>
        <translation>Programas de Quillfen</translation>
    </message>
    <message>
        <source>Quillfen Softwares makes simple, friendly programs for everyday health and learning. Every one of them is small, starts at once and works without a network connection.

Have a look at our other titles: there may be one that is just right for you, your family or your friends.</source>
        <translation>Quillfen Softwares crea programas sencillos y amables para la salud y el aprendizaje diarios. Todos son pequeños, arrancan al instante y funcionan sin conexión.

Eche un vistazo a nuestros otros títulos: quizá haya uno ideal para usted, su familia o sus amigos.</translation>
    </message>
    <message>
        <source>Click Here To Visit Quillfen Softwares</source>
        <translation>Visite Quillfen Softwares aquí</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Su mensaje</translation>
    </message>
    <message>
        <source>Exit window: refer a friend, visit the discussion board, or exit</source>
        <translation>Ventana de salida: recomendar a un amigo, visitar el foro de discusión o salir</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
</context>
<context>
    <name>Goals</name>
    <message>
        <source>a. Place the four fingers of both hands just below your eyes and rest your thumbs on your jaw.</source>
        <translation>a. Coloque los cuatro dedos de ambas manos justo debajo de los ojos y los pulgares en la mandíbula.</translation>
    </message>
    <message>
        <source>b. Push your fingers gently upward.</source>
        <translation>b. Empuje suavemente los dedos hacia arriba.</translation>
    </message>
    <message>
        <source>c. Hold the pressure for a count of three.</source>
        <translation>c. Mantenga la presión mientras cuenta hasta tres.</translation>
    </message>
    <message>
        <source>d. Now push your fingers gently downward.</source>
        <translation>d. Ahora empuje suavemente los dedos hacia abajo.</translation>
    </message>
    <message>
        <source>e. Repeat this massage thrice.</source>
        <translation>e. Repita este masaje tres veces.</translation>
    </message>
    <message>
        <source>a. Promotes clear thinking.</source>
        <translation>a. Favorece la claridad de pensamiento.</translation>
    </message>
    <message>
        <source>b. Sharpens the intellect.</source>
        <translation>b. Agudiza el intelecto.</translation>
    </message>
    <message>
        <source>c. Improves concentration and focus.</source>
        <translation>c. Mejora la concentración y la atención.</translation>
    </message>
    <message>
        <source>d. Develops patience and tolerance.</source>
        <translation>d. Desarrolla la paciencia y la tolerancia.</translation>
    </message>
    <message>
        <source>a. Sit down and press your elbow against your upper leg.</source>
        <translation>a. Siéntese y presione el codo contra el muslo.</translation>
    </message>
    <message>
        <source>b. Move the elbow slowly up and down along the leg, keeping the pressure.</source>
        <translation>b. Mueva el codo despacio arriba y abajo por la pierna, sin dejar de presionar.</translation>
    </message>
    <message>
        <source>c. Repeat this massage thrice.</source>
        <translation>c. Repita este masaje tres veces.</translation>
    </message>
    <message>
        <source>This massage strengthens your thoughts and helps you keep your focus on the work in hand.</source>
        <translation>Este masaje fortalece sus pensamientos y le ayuda a concentrarse en la tarea que tiene entre manos.</translation>
    </message>
    <message>
        <source>a. Reach over to your back and place your fingers against your shoulder blades.</source>
        <translation>a. Lleve las manos a la espalda y coloque los dedos sobre los omóplatos.</translation>
    </message>
    <message>
        <source>b. Press the shoulder blades firmly with your fingertips.</source>
        <translation>b. Presione firmemente los omóplatos con las yemas de los dedos.</translation>
    </message>
    <message>
        <source>c. Now press the elbow of one arm into the palm of the other hand.</source>
        <translation>c. Ahora presione el codo de un brazo contra la palma de la otra mano.</translation>
    </message>
    <message>
        <source>d. Repeat this massage thrice.</source>
        <translation>d. Repita este masaje tres veces.</translation>
    </message>
    <message>
        <source>a. Frees you from pent-up emotions and tension.</source>
        <translation>a. Le libera de emociones reprimidas y tensiones.</translation>
    </message>
    <message>
        <source>b. Improves blood circulation.</source>
        <translation>b. Mejora la circulación sanguínea.</translation>
    </message>
    <message>
        <source>c. Strengthens your memory.</source>
        <translation>c. Fortalece su memoria.</translation>
    </message>
    <message>
        <source>a. Place both your hands on your thigh.</source>
        <translation>a. Coloque ambas manos sobre el muslo.</translation>
    </message>
    <message>
        <source>b. Press firmly into the thigh with your thumbs.</source>
        <translation>b. Presione firmemente el muslo con los pulgares.</translation>
    </message>
    <message>
        <source>c. Move your thumbs up, down and sideways, keeping the pressure.</source>
        <translation>c. Mueva los pulgares arriba, abajo y a los lados, sin dejar de presionar.</translation>
    </message>
    <message>
        <source>This massage sharpens your memory and helps you to solve difficult problems with ease.</source>
        <translation>Este masaje agudiza su memoria y le ayuda a resolver con facilidad problemas difíciles.</translation>
    </message>
    <message>
        <source>a. Hold your arm just below the elbow with the thumb and fingers of the other hand.</source>
        <translation>a. Sujete el brazo justo debajo del codo con el pulgar y los dedos de la otra mano.</translation>
    </message>
    <message>
        <source>b. Move your fingers slowly up and down the forearm.</source>
        <translation>b. Mueva los dedos despacio arriba y abajo por el antebrazo.</translation>
    </message>
    <message>
        <source>c. Apply gentle pressure and hold it for a count of three.</source>
        <translation>c. Aplique una presión suave y manténgala mientras cuenta hasta tres.</translation>
    </message>
    <message>
        <source>This is the only massage which provides nourishment to your entire body.</source>
        <translation>Es el único masaje que nutre todo su cuerpo.</translation>
    </message>
    <message>
        <source>a. Hold one hand with the thumb and fingers of the other hand.</source>
        <translation>a. Sujete una mano con el pulgar y los dedos de la otra mano.</translation>
    </message>
    <message>
        <source>b. Move your fingers slowly up and down over the hand.</source>
        <translation>b. Mueva los dedos despacio arriba y abajo sobre la mano.</translation>
    </message>
    <message>
        <source>This massage spreads the energy of your body evenly, so that every part of it feels refreshed.</source>
        <translation>Este masaje reparte la energía de su cuerpo de forma uniforme, para que cada parte se sienta renovada.</translation>
    </message>
    <message>
        <source>a. Place the four fingers of both hands on your temples and rest your thumbs on your jaw.</source>
        <translation>a. Coloque los cuatro dedos de ambas manos en las sienes y los pulgares en la mandíbula.</translation>
    </message>
    <message>
        <source>b. Apply gentle pressure on the temples and then release it.</source>
        <translation>b. Presione suavemente las sienes y luego suelte.</translation>
    </message>
    <message>
        <source>a. Brings clarity to your mind.</source>
        <translation>a. Aporta claridad a su mente.</translation>
    </message>
    <message>
        <source>b. Builds the determination to resolve problems.</source>
        <translation>b. Fortalece la determinación para resolver problemas.</translation>
    </message>
    <message>
        <source>c. Helps you take the right action at the right time.</source>
        <translation>c. Le ayuda a actuar bien en el momento oportuno.</translation>
    </message>
    <message>
        <source>d. Makes you more decisive.</source>
        <translation>d. Le hace más decidido.</translation>
    </message>
    <message>
        <source>a. Join the tips of your thumb and index finger.</source>
        <translation>a. Junte las puntas del pulgar y el índice.</translation>
    </message>
    <message>
        <source>b. Place them on the bridge of your nose.</source>
        <translation>b. Colóquelas sobre el puente de la nariz.</translation>
    </message>
    <message>
        <source>c. Pinch the bridge gently, hold for a moment and release.</source>
        <translation>c. Pellizque suavemente el puente, mantenga un momento y suelte.</translation>
    </message>
    <message>
        <source>a. Improves concentration.</source>
        <translation>a. Mejora la concentración.</translation>
    </message>
    <message>
        <source>c. Encourages creativity.</source>
        <translation>c. Estimula la creatividad.</translation>
    </message>
    <message>
        <source>d. Promotes clear and free thinking.</source>
        <translation>d. Favorece un pensamiento claro y libre.</translation>
    </message>
    <message>
        <source>a. Place your index fingers on both sides of your nose.</source>
        <translation>a. Coloque los índices a ambos lados de la nariz.</translation>
    </message>
    <message>
        <source>b. Massage the sides of the nose with small circular movements.</source>
        <translation>b. Masajee los lados de la nariz con pequeños movimientos circulares.</translation>
    </message>
    <message>
        <source>c. Increase the pressure slowly and then release it.</source>
        <translation>c. Aumente la presión despacio y luego suelte.</translation>
    </message>
    <message>
        <source>d. Repeat this massage 24 times.</source>
        <translation>d. Repita este masaje 24 veces.</translation>
    </message>
    <message>
        <source>a. Balances body, mind and soul.</source>
        <translation>a. Equilibra cuerpo, mente y alma.</translation>
    </message>
    <message>
        <source>b. Brings clarity of thought.</source>
        <translation>b. Aporta claridad de pensamiento.</translation>
    </message>
    <message>
        <source>c. Improves focus and concentration.</source>
        <translation>c. Mejora la atención y la concentración.</translation>
    </message>
    <message>
        <source>d. Helps you analyse situations.</source>
        <translation>d. Le ayuda a analizar situaciones.</translation>
    </message>
    <message>
        <source>a. Place the four fingers of both hands near your cheekbones and rest your thumbs on your jaw.</source>
        <translation>a. Coloque los cuatro dedos de ambas manos cerca de los pómulos y los pulgares en la mandíbula.</translation>
    </message>
    <message>
        <source>b. Press the cheekbones gently.</source>
        <translation>b. Presione suavemente los pómulos.</translation>
    </message>
    <message>
        <source>c. Increase the pressure, hold it and release slowly.</source>
        <translation>c. Aumente la presión, manténgala y suelte despacio.</translation>
    </message>
    <message>
        <source>a. Gives you a sharp and quick mind.</source>
        <translation>a. Le da una mente aguda y ágil.</translation>
    </message>
    <message>
        <source>b. Improves concentration.</source>
        <translation>b. Mejora la concentración.</translation>
    </message>
    <message>
        <source>c. Sharpens the intellect.</source>
        <translation>c. Agudiza el intelecto.</translation>
    </message>
    <message>
        <source>d. Encourages creativity.</source>
        <translation>d. Estimula la creatividad.</translation>
    </message>
    <message>
        <source>a. Place your index fingers and thumbs on both sides of your neck.</source>
        <translation>a. Coloque los índices y los pulgares a ambos lados del cuello.</translation>
    </message>
    <message>
        <source>b. Slide them slowly up and down the neck.</source>
        <translation>b. Deslícelos despacio arriba y abajo por el cuello.</translation>
    </message>
    <message>
        <source>c. Press, count to three and release.</source>
        <translation>c. Presione, cuente hasta tres y suelte.</translation>
    </message>
    <message>
        <source>a. Strengthens your memory.</source>
        <translation>a. Fortalece su memoria.</translation>
    </message>
    <message>
        <source>b. Balances your feelings and emotions.</source>
        <translation>b. Equilibra sus sentimientos y emociones.</translation>
    </message>
    <message>
        <source>c. Increases your tolerance.</source>
        <translation>c. Aumenta su tolerancia.</translation>
    </message>
    <message>
        <source>a. Spread out the fingers of both hands.</source>
        <translation>a. Separe los dedos de ambas manos.</translation>
    </message>
    <message>
        <source>b. Place your thumbs behind your ears.</source>
        <translation>b. Coloque los pulgares detrás de las orejas.</translation>
    </message>
    <message>
        <source>c. Slide your fingers outward across your head with a little pressure.</source>
        <translation>c. Deslice los dedos hacia fuera por la cabeza con una ligera presión.</translation>
    </message>
    <message>
        <source>d. Repeat this massage four to six times.</source>
        <translation>d. Repita este masaje de cuatro a seis veces.</translation>
    </message>
    <message>
        <source>a. Fills you with fresh energy.</source>
        <translation>a. Le llena de energía renovada.</translation>
    </message>
    <message>
        <source>b. Relieves pain and stress.</source>
        <translation>b. Alivia el dolor y el estrés.</translation>
    </message>
    <message>
        <source>c. Eases headaches and backaches.</source>
        <translation>c. Calma los dolores de cabeza y de espalda.</translation>
    </message>
    <message>
        <source>d. Improves concentration.</source>
        <translation>d. Mejora la concentración.</translation>
    </message>
    <message>
        <source>a. Place your palms on both sides of your head.</source>
        <translation>a. Coloque las palmas a ambos lados de la cabeza.</translation>
    </message>
    <message>
        <source>b. Press your palms gently inward.</source>
        <translation>b. Presione suavemente las palmas hacia dentro.</translation>
    </message>
    <message>
        <source>c. Run your fingers across your skull with firm pressure.</source>
        <translation>c. Pase los dedos por el cráneo con una presión firme.</translation>
    </message>
    <message>
        <source>a. Restores your energy.</source>
        <translation>a. Restablece su energía.</translation>
    </message>
    <message>
        <source>b. Relieves headaches and other pains.</source>
        <translation>b. Alivia los dolores de cabeza y otros dolores.</translation>
    </message>
    <message>
        <source>a. Spread your index and middle fingers apart.</source>
        <translation>a. Separe los dedos índice y corazón.</translation>
    </message>
    <message>
        <source>b. Hold your ears between the two fingers.</source>
        <translation>b. Sujete las orejas entre ambos dedos.</translation>
    </message>
    <message>
        <source>c. Press the fingers gently against your head.</source>
        <translation>c. Presione suavemente los dedos contra la cabeza.</translation>
    </message>
    <message>
        <source>d. Rub the fingers slowly up and down.</source>
        <translation>d. Frote los dedos despacio arriba y abajo.</translation>
    </message>
    <message>
        <source>a. Increases your tolerance.</source>
        <translation>a. Aumenta su tolerancia.</translation>
    </message>
    <message>
        <source>b. Helps you deal with people.</source>
        <translation>b. Le ayuda a tratar con la gente.</translation>
    </message>
    <message>
        <source>c. Balances your emotions and feelings.</source>
        <translation>c. Equilibra sus emociones y sentimientos.</translation>
    </message>
    <message>
        <source>a. Hold your arm just above the elbow with the thumb and fingers of the other hand.</source>
        <translation>a. Sujete el brazo justo encima del codo con el pulgar y los dedos de la otra mano.</translation>
    </message>
    <message>
        <source>b. Move your fingers slowly up and down the upper arm.</source>
        <translation>b. Mueva los dedos despacio arriba y abajo por la parte superior del brazo.</translation>
    </message>
    <message>
        <source>a. Raises your awareness.</source>
        <translation>a. Aumenta su conciencia.</translation>
    </message>
    <message>
        <source>b. Keeps you alert.</source>
        <translation>b. Le mantiene alerta.</translation>
    </message>
    <message>
        <source>c. Improves your metabolism.</source>
        <translation>c. Mejora su metabolismo.</translation>
    </message>
    <message>
        <source>a. Interlock the fingers of both hands.</source>
        <translation>a. Entrelace los dedos de ambas manos.</translation>
    </message>
    <message>
        <source>b. Push the hands inward against each other and hold.</source>
        <translation>b. Empuje una mano contra la otra y mantenga.</translation>
    </message>
    <message>
        <source>c. Pull the hands outward and hold.</source>
        <translation>c. Tire de las manos hacia fuera y mantenga.</translation>
    </message>
    <message>
        <source>d. Fold your fingers outward, stretching them gently.</source>
        <translation>d. Doble los dedos hacia fuera, estirándolos suavemente.</translation>
    </message>
    <message>
        <source>a. Helps you regain your energy.</source>
        <translation>a. Le ayuda a recuperar la energía.</translation>
    </message>
    <message>
        <source>b. Eases stress and tension.</source>
        <translation>b. Calma el estrés y la tensión.</translation>
    </message>
    <message>
        <source>c. Relaxes your whole body.</source>
        <translation>c. Relaja todo su cuerpo.</translation>
    </message>
    <message>
        <source>a. Hold each finger of one hand between the index and middle finger of the other hand.</source>
        <translation>a. Sujete cada dedo de una mano entre el índice y el corazón de la otra mano.</translation>
    </message>
    <message>
        <source>b. Pull the finger gently outward.</source>
        <translation>b. Tire suavemente del dedo hacia fuera.</translation>
    </message>
    <message>
        <source>c. Press, hold for a moment and release.</source>
        <translation>c. Presione, mantenga un momento y suelte.</translation>
    </message>
    <message>
        <source>a. Brings new creative ideas.</source>
        <translation>a. Aporta nuevas ideas creativas.</translation>
    </message>
    <message>
        <source>b. Balances your mind and energy.</source>
        <translation>b. Equilibra su mente y su energía.</translation>
    </message>
    <message>
        <source>c. Increases your mental energy.</source>
        <translation>c. Aumenta su energía mental.</translation>
    </message>
    <message>
        <source>a. Hold your leg with the thumbs and fingers of both hands.</source>
        <translation>a. Sujete la pierna con los pulgares y los dedos de ambas manos.</translation>
    </message>
    <message>
        <source>b. Move your fingers up and down the leg with firm pressure.</source>
        <translation>b. Mueva los dedos arriba y abajo por la pierna con una presión firme.</translation>
    </message>
    <message>
        <source>This massage lets energy flow freely from your head down to your feet, leaving you calm and refreshed.</source>
        <translation>Este masaje deja fluir libremente la energía desde la cabeza hasta los pies, y le deja tranquilo y renovado.</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Vitality</source>
        <translation>Vitalidad</translation>
    </message>
    <message>
        <source>Decision Making</source>
        <translation>Decisiones</translation>
    </message>
    <message>
        <source>Clear Thinking</source>
        <translation>Claridad mental</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discernimiento</translation>
    </message>
    <message>
        <source>Creative Thinking</source>
        <translation>Ideas creativas</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Fresh Energy</source>
        <translation>Energía renovada</translation>
    </message>
    <message>
        <source>Headaches</source>
        <translation>Dolores de cabeza</translation>
    </message>
    <message>
        <source>Friendship</source>
        <translation>Amistad</translation>
    </message>
    <message>
        <source>Metabolism</source>
        <translation>Metabolismo</translation>
    </message>
    <message>
        <source>Circulation</source>
        <translation>Circulación</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Creatividad</translation>
    </message>
    <message>
        <source>Energy Flow</source>
        <translation>Flujo de energía</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Show Reflexology Points</source>
        <translation>Mostrar puntos reflejos</translation>
    </message>
    <message>
        <source>Show Massage Technique</source>
        <translation>Mostrar técnica de masaje</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Reflexología v1.95</translation>
    </message>
    <message>
        <source>Join the Zantor discussion board: share your experience and learn from other users</source>
        <translation>Únase al foro de Zantor: comparta su experiencia y aprenda de otros usuarios</translation>
    </message>
    <message>
        <source>Zantor Free Reflexology is a combination of Reflexology and Shiatsu Self Massage software. Look up the reflex points of everyday ailments, or learn simple massage techniques for body and mind.</source>
        <translation>Zantor Reflexología gratuito combina reflexología podal y automasaje shiatsu. Consulte los puntos reflejos de dolencias cotidianas o aprenda técnicas de masaje sencillas para el cuerpo y la mente.</translation>
    </message>
    <message>
        <source>Please select your preferred form of massage treatment and then click on Proceed.</source>
        <translation>Elija la forma de masaje que prefiera y haga clic en Continuar.</translation>
    </message>
    <message>
        <source>Shiatsu Self Massage</source>
        <translation>Automasaje shiatsu</translation>
    </message>
    <message>
        <source>Reflexology</source>
        <translation>Reflexología</translation>
    </message>
    <message>
        <source>Zantor Free Reflexology is an unique instructional tool which aims to teach you the basics of reflexology - the holistic therapy. It shows you where the reflex points of an ailment lie on your feet and hands.</source>
        <translation>Zantor Reflexología gratuito es una herramienta didáctica única que le enseña las bases de la reflexología, la terapia holística. Le muestra dónde están los puntos reflejos de una dolencia en sus pies y manos.</translation>
    </message>
    <message>
        <source>Zantor Free Reflexology acts as an useful guide for people of all ages. Just select a particular ailment and start off your self treatment!</source>
        <translation>Zantor Reflexología gratuito es una guía útil para todas las edades. ¡Elija una dolencia y empiece su autotratamiento!</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>V&amp;olver</translation>
    </message>
    <message>
        <source>An unique instructional tool which aims to teach you the basics of the acupuncture therapy. Learn simple finger pressure techniques that you can practise on yourself at any time.</source>
        <translation>Una herramienta didáctica única que le enseña las bases de la acupuntura. Aprenda técnicas sencillas de presión con los dedos que puede practicar en sí mismo en cualquier momento.</translation>
    </message>
    <message>
        <source>It acts as an useful guide for people of all ages. Just select a particular ailment and start off your self treatment!</source>
        <translation>Una guía útil para todas las edades. ¡Elija una dolencia y empiece su autotratamiento!</translation>
    </message>
    <message>
        <source>Add your company&apos;s name and logo to Zantor Reflexology with a co-branded edition. Click Here for more info on co-branding.</source>
        <translation>Añada el nombre y el logotipo de su empresa a Zantor Reflexología con una edición de marca compartida. Haga clic aquí para más información.</translation>
    </message>
    <message>
        <source>Sell Zantor Reflexology under your own brand name with a fully re-branded edition. Click here for more details.</source>
        <translation>Venda Zantor Reflexología con su propia marca en una edición personalizada. Haga clic aquí para más detalles.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítenos en línea</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gane dinero en línea</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Ailment</source>
        <translation>Dolencia</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Main window: choose an ailment</source>
        <translation>Ventana principal: elegir una dolencia</translation>
    </message>
    <message>
        <source>Main window: choose a goal</source>
        <translation>Ventana principal: elegir un objetivo</translation>
    </message>
    <message>
        <source>Main window: choose Reflexology or Shiatsu Self Massage</source>
        <translation>Ventana principal: elegir Reflexología o Automasaje shiatsu</translation>
    </message>
</context>
<context>
    <name>Meridians</name>
    <message>
        <source>Bladder Meridian</source>
        <translation>Meridiano Vejiga</translation>
    </message>
    <message>
        <source>Gall Bladder Meridian</source>
        <translation>Meridiano Vesícula</translation>
    </message>
    <message>
        <source>Lung Meridian</source>
        <translation>Meridiano Pulmón</translation>
    </message>
    <message>
        <source>Stomach Meridian</source>
        <translation>Meridiano Estómago</translation>
    </message>
    <message>
        <source>S. Intestine Meridian</source>
        <translation>Meridiano I. Delgado</translation>
    </message>
    <message>
        <source>Triple Heater</source>
        <translation>Triple Calentador</translation>
    </message>
    <message>
        <source>Heart Meridian</source>
        <translation>Meridiano Corazón</translation>
    </message>
    <message>
        <source>Spleen Meridian</source>
        <translation>Meridiano Bazo</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>La aplicación ya se está ejecutando</translation>
    </message>
</context>
<context>
    <name>QtPrintDialogs</name>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReflexPoints</name>
    <message>
        <source>(18) Stomach and Duodenum</source>
        <translation>(18) Estómago y duodeno</translation>
    </message>
    <message>
        <source>(36) Appendix</source>
        <translation>(36) Apéndice</translation>
    </message>
    <message>
        <source>(16) Pancreas</source>
        <translation>(16) Páncreas</translation>
    </message>
    <message>
        <source>(6) Lymph areas</source>
        <translation>(6) Zonas linfáticas</translation>
    </message>
    <message>
        <source>(32) Small intestine</source>
        <translation>(32) Intestino delgado</translation>
    </message>
    <message>
        <source>(29),(30) Colon areas</source>
        <translation>(29),(30) Zonas del colon</translation>
    </message>
    <message>
        <source>(41) Rectum</source>
        <translation>(41) Recto</translation>
    </message>
    <message>
        <source>(25) Kidneys</source>
        <translation>(25) Riñones</translation>
    </message>
    <message>
        <source>(22) Gall bladder</source>
        <translation>(22) Vesícula biliar</translation>
    </message>
    <message>
        <source>(42) Uterus</source>
        <translation>(42) Útero</translation>
    </message>
    <message>
        <source>(23) Adrenal glands</source>
        <translation>(23) Glándulas suprarrenales</translation>
    </message>
    <message>
        <source>(19) Liver</source>
        <translation>(19) Hígado</translation>
    </message>
    <message>
        <source>(4) Nose - front and temporal areas</source>
        <translation>(4) Nariz - zonas frontal y temporales</translation>
    </message>
    <message>
        <source>(12) Lungs and Bronchi</source>
        <translation>(12) Pulmones y bronquios</translation>
    </message>
    <message>
        <source>(7) Parathyroid glands</source>
        <translation>(7) Glándulas paratiroides</translation>
    </message>
    <message>
        <source>(20) Spleen</source>
        <translation>(20) Bazo</translation>
    </message>
    <message>
        <source>(52) Tonsil</source>
        <translation>(52) Amígdala</translation>
    </message>
    <message>
        <source>(1) Head</source>
        <translation>(1) Cabeza</translation>
    </message>
    <message>
        <source>(18) Duodenum</source>
        <translation>(18) Duodeno</translation>
    </message>
    <message>
        <source>(1) Head - frontal</source>
        <translation>(1) Cabeza - zona frontal</translation>
    </message>
    <message>
        <source>(4) Temporal areas</source>
        <translation>(4) Zonas temporales</translation>
    </message>
    <message>
        <source>(38) Hip and lower back</source>
        <translation>(38) Cadera y zona lumbar</translation>
    </message>
    <message>
        <source>(15) Spine</source>
        <translation>(15) Columna vertebral</translation>
    </message>
    <message>
        <source>(5) Neck</source>
        <translation>(5) Cuello</translation>
    </message>
    <message>
        <source>(33) Sacral</source>
        <translation>(33) Sacro</translation>
    </message>
    <message>
        <source>(8) Ear</source>
        <translation>(8) Oído</translation>
    </message>
    <message>
        <source>(34) Bladder</source>
        <translation>(34) Vejiga</translation>
    </message>
    <message>
        <source>(14) Heart</source>
        <translation>(14) Corazón</translation>
    </message>
    <message>
        <source>(9) Eyes</source>
        <translation>(9) Ojos</translation>
    </message>
    <message>
        <source>(8) Ears</source>
        <translation>(8) Oídos</translation>
    </message>
    <message>
        <source>(27) Waist</source>
        <translation>(27) Cintura</translation>
    </message>
    <message>
        <source>(49) Ovaries</source>
        <translation>(49) Ovarios</translation>
    </message>
    <message>
        <source>(49) Testes</source>
        <translation>(49) Testículos</translation>
    </message>
    <message>
        <source>(43) Prostrate glands</source>
        <translation>(43) Próstata</translation>
    </message>
    <message>
        <source>(11) Shoulder</source>
        <translation>(11) Hombro</translation>
    </message>
    <message>
        <source>(17) Solar plexus</source>
        <translation>(17) Plexo solar</translation>
    </message>
    <message>
        <source>(10) Thyroid glands</source>
        <translation>(10) Tiroides</translation>
    </message>
    <message>
        <source>(3) Pituitary glands</source>
        <translation>(3) Hipófisis</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Click here to see the reflex points on Foot Chart</source>
        <translation>Haga clic aquí para ver los puntos reflejos en el mapa del pie</translation>
    </message>
    <message>
        <source>Click here to see the reflex points on Hand Chart</source>
        <translation>Haga clic aquí para ver los puntos reflejos en el mapa de la mano</translation>
    </message>
    <message>
        <source>No printer is installed. You can still save the sheet with File, Export as PDF, and print it elsewhere.</source>
        <translation>No hay ninguna impresora instalada. Aun así puede guardar la ficha con Archivo, Exportar como PDF, e imprimirla en otro lugar.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1.

%2</source>
        <translation>No se pudo guardar la ficha como %1.

%2</translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Reflexología v1.95</translation>
    </message>
    <message>
        <source>Join the Zantor discussion board: share your experience and learn from other users</source>
        <translation>Únase al foro de Zantor: comparta su experiencia y aprenda de otros usuarios</translation>
    </message>
    <message>
        <source>&amp;Foot Chart</source>
        <translation>Mapa del &amp;pie</translation>
    </message>
    <message>
        <source>&amp;Hand Chart</source>
        <translation>Mapa de la &amp;mano</translation>
    </message>
    <message>
        <source>Press The Affected Reflex Point For Your Reflexology Treatment</source>
        <translation>Pulse el punto reflejo afectado para su tratamiento</translation>
    </message>
    <message>
        <source>Foot&apos;s Reflex Points</source>
        <translation>Puntos reflejos del pie</translation>
    </message>
    <message>
        <source>Hand&apos;s Reflex Points</source>
        <translation>Puntos reflejos de la mano</translation>
    </message>
    <message>
        <source>     Reflex Points     </source>
        <translation>   Puntos reflejos   </translation>
    </message>
    <message>
        <source>Move mouse over list of body area in the above list to see the corresponding highlighted point</source>
        <translation>Pase el ratón por una zona del cuerpo de la lista de arriba para ver su punto resaltado</translation>
    </message>
    <message>
        <source>Disease Related To</source>
        <translation>Relacionada con</translation>
    </message>
    <message>
        <source>Affected Areas</source>
        <translation>Zonas afectadas</translation>
    </message>
    <message>
        <source>The word &apos;Shiatsu&apos; has been derived from a Japanese term which means &apos;finger pressure&apos;. It is a form of bodywork in which pressure is applied with the fingers, thumbs and palms along the energy channels of the body, the meridians. Its aim is to balance the flow of energy through the body. Shiatsu Self Massage lets you apply these techniques to yourself.</source>
        <translation>La palabra &apos;shiatsu&apos; procede de un término japonés que significa &apos;presión con los dedos&apos;. Es una terapia corporal en la que se presiona con los dedos, los pulgares y las palmas a lo largo de los canales de energía del cuerpo, los meridianos. Busca equilibrar el flujo de energía del cuerpo. El automasaje shiatsu le permite aplicarse estas técnicas a sí mismo.</translation>
    </message>
    <message>
        <source>As per expert opinion, each Shiatsu session should be carried on for a minimum duration of 40 minutes to 1 hour. The session usually takes place on a padded mat on the floor.</source>
        <translation>Según los expertos, cada sesión de shiatsu debería durar como mínimo de 40 minutos a 1 hora. La sesión suele hacerse sobre una colchoneta en el suelo.</translation>
    </message>
    <message>
        <source>The session generally begins with subtle stretching to help stimulate the movement of energy and to relax the muscles. Pressure is then applied along the meridians with the fingers, thumbs and palms. It ends with a short rest, so that the body can settle.</source>
        <translation>La sesión suele empezar con estiramientos suaves que estimulan el movimiento de la energía y relajan los músculos. Después se presiona a lo largo de los meridianos con los dedos, los pulgares y las palmas. Termina con un breve descanso para que el cuerpo se asiente.</translation>
    </message>
    <message>
        <source>Massage Technique</source>
        <translation>Técnica de masaje</translation>
    </message>
    <message>
        <source>Massage Technique 1</source>
        <translation>Técnica 1</translation>
    </message>
    <message>
        <source>Massage Technique 2</source>
        <translation>Técnica 2</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Effects Of Technique 1</source>
        <translation>Efectos de la técnica 1</translation>
    </message>
    <message>
        <source>Effects Of Technique 2</source>
        <translation>Efectos de la técnica 2</translation>
    </message>
    <message>
        <source>Color of circle refers the following Meridians</source>
        <translation>El color del círculo indica estos meridianos</translation>
    </message>
    <message>
        <source>Shiatsu Self Massage is known to relieve the pain associated with a wide range of conditions. It can ease headaches, back and neck pain, stiff joints, tension and fatigue.</source>
        <translation>El automasaje shiatsu es conocido por aliviar el dolor de muchas dolencias. Puede calmar dolores de cabeza, de espalda y de cuello, rigidez articular, tensión y cansancio.</translation>
    </message>
    <message>
        <source>Benefits of Shiatsu</source>
        <translation>Beneficios del shiatsu</translation>
    </message>
    <message>
        <source>Shiatsu is a deeply relaxing treatment and regular sessions act as stress busters in our daily lives. Shiatsu treatment ensures increased vitality and relaxation of the human body.</source>
        <translation>El shiatsu es un tratamiento muy relajante y las sesiones regulares combaten el estrés del día a día. El tratamiento de shiatsu aporta al cuerpo más vitalidad y relajación.</translation>
    </message>
    <message>
        <source>Some of the immediate benefits of Shiatsu are:</source>
        <translation>Algunos beneficios inmediatos del shiatsu:</translation>
    </message>
    <message>
        <source>1. Stimulation of the circulatory and hormonal systems.</source>
        <translation>1. Estimula los sistemas circulatorio y hormonal.</translation>
    </message>
    <message>
        <source>2. Regulate the activity of the nervous system.</source>
        <translation>2. Regula la actividad del sistema nervioso.</translation>
    </message>
    <message>
        <source>Sell Zantor Reflexology under your own brand name with a fully re-branded edition. Click here for more details.</source>
        <translation>Venda Zantor Reflexología con su propia marca en una edición personalizada. Haga clic aquí para más detalles.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>V&amp;olver</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Zoom Chart</source>
        <translation>&amp;Ampliar mapa</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>&amp;Exportar como PDF...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítenos en línea</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gane dinero en línea</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Result window</source>
        <translation>Ventana de resultados</translation>
    </message>
    <message>
        <source>Technique and effects</source>
        <translation>Técnica y efectos</translation>
    </message>
    <message>
        <source>Massage techniques</source>
        <translation>Técnicas de masaje</translation>
    </message>
    <message>
        <source>Effects of the techniques</source>
        <translation>Efectos de las técnicas</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search ailments, reflex points and goals</source>
        <translation>Buscar dolencias, puntos reflejos y objetivos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Lists the ailments and goals whose names, reflex points, steps or effects begin with the words typed</source>
        <translation>Muestra las dolencias y los objetivos cuyos nombres, puntos reflejos, pasos o efectos empiezan por las palabras escritas</translation>
    </message>
</context>
<context>
    <name>SearchResultList</name>
    <message>
        <source>Reflex point</source>
        <translation>Punto reflejo</translation>
    </message>
    <message>
        <source>Affected area</source>
        <translation>Zona afectada</translation>
    </message>
    <message>
        <source>Body system</source>
        <translation>Sistema corporal</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>No ailment, reflex point or goal matches</source>
        <translation>Ninguna dolencia, punto reflejo u objetivo coincide</translation>
    </message>
    <message>
        <source>Reflexology</source>
        <translation>Reflexología</translation>
    </message>
    <message>
        <source>Shiatsu</source>
        <translation>Shiatsu</translation>
    </message>
</context>
<context>
    <name>TreatmentSheet</name>
    <message>
        <source>Reflexology sheet</source>
        <translation>Ficha de reflexología</translation>
    </message>
    <message>
        <source>Body system:</source>
        <translation>Sistema corporal:</translation>
    </message>
    <message>
        <source>Affected areas:</source>
        <translation>Zonas afectadas:</translation>
    </message>
    <message>
        <source>Reflex points</source>
        <translation>Puntos reflejos</translation>
    </message>
    <message>
        <source>Foot chart</source>
        <translation>Mapa del pie</translation>
    </message>
    <message>
        <source>Hand chart</source>
        <translation>Mapa de la mano</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Shiatsu self massage sheet</source>
        <translation>Ficha de automasaje shiatsu</translation>
    </message>
    <message>
        <source>Massage technique %1</source>
        <translation>Técnica de masaje %1</translation>
    </message>
    <message>
        <source>Massage technique</source>
        <translation>Técnica de masaje</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Meridianos</translation>
    </message>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>No se pudo crear el archivo PDF.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Puede que haya una actualización de este programa<byte value="xd"/>¿Desea buscar una actualización?</translation>
    </message>
</context>
</TS>
