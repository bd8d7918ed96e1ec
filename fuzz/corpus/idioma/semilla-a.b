; A language of our own that sets only some keys: every key it leaves out must come out empty.
; It has no UNITS section.

[LANGUAGE]
1=Lingua de proba
2=Traducido por Alguén
3=1 de xaneiro de 2020
5=Liña un%Liña dous

[ELEMENTS]
1=Hidróxeno
26=Ferro
; 7 is left out: nitrogen's name goes blank

[STRINGS]
1=Propiedades xerais
26=Volver atrás
27=
96="Colaborar"

[INTERNET]
item1=Primeira#https://www.example.org/un
item2=Correo#alguen@example.org
item3=Sen enderezo
item4=Acabose
item5=Nunca lida#https://www.example.org/cinco
item@=Suxestións#outro@example.org
